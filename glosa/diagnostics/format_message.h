#ifndef GLOSA_DIAGNOSTICS_FORMAT_MESSAGE_H
#define GLOSA_DIAGNOSTICS_FORMAT_MESSAGE_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace glosa {

// One argument cell: a short string or a signed 32-bit integer.
using FormatArgument = std::variant<std::string_view, int32_t>;

// One conversion of a format: "[-][width]letter" after its '%'.
struct FormatConversion {
  bool LeftJustify = false;
  std::size_t Width = 0;
  bool HasWidth = false;
  // In lower case; 0 when the format ends first.
  char Letter = 0;
};

// Reads the conversion that starts at position, just past a '%', and moves
// position past its letter. Constant, so that a message's template can be
// checked against its arguments when it is compiled.
constexpr FormatConversion ReadConversion(std::string_view format, std::size_t& position) {
  FormatConversion conversion;
  if (position < format.size() && format[position] == '-') {
    conversion.LeftJustify = true;
    ++position;
  }
  while (position < format.size() && format[position] >= '0' && format[position] <= '9') {
    conversion.HasWidth = true;
    conversion.Width = conversion.Width * 10 + static_cast<std::size_t>(format[position] - '0');
    ++position;
  }
  if (position < format.size()) {
    const char letter = format[position++];
    conversion.Letter =
        letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  return conversion;
}

// The %-formatter of reports and of the symbol unit's lines: "%s", "%d",
// with an optional '-' and width ("%-20s"). Nothing is cut but by a width:
// a report shows the whole name of a file, however long the host allows.
std::string FormatMessage(std::string_view format, std::span<const FormatArgument> arguments);
inline std::string FormatMessage(std::string_view format,
                                 std::initializer_list<FormatArgument> arguments) {
  return FormatMessage(format, std::span(arguments.begin(), arguments.size()));
}

}  // namespace glosa

#endif
