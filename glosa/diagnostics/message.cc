#include "glosa/diagnostics/message.h"

#include <vector>

#include "text/code_page_850.h"

namespace glosa {

std::string FormatMessageText(std::string_view format, TextEncoding encoding,
                              std::initializer_list<MessageArgument> arguments) {
  const bool utf8 = encoding == TextEncoding::Utf8;
  std::vector<std::string> converted;
  converted.reserve(arguments.size());
  std::vector<FormatArgument> cells;
  cells.reserve(arguments.size());
  for (const MessageArgument& argument : arguments) {
    if (argument.IsNumber) {
      cells.emplace_back(argument.Number);
    } else if (utf8 && !argument.FromSystem) {
      cells.emplace_back(converted.emplace_back(Cp850ToUtf8(argument.Text)));
    } else {
      cells.emplace_back(argument.Text);
    }
  }
  return FormatMessage(utf8 ? Cp850ToUtf8(format) : std::string(format), cells);
}

}  // namespace glosa
