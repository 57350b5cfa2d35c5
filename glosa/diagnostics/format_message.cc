/*
 * Builds a text in one pass over the format: plain characters are copied, and at a '%'
 * ReadConversion reads the conversion and moves the position past it. Each conversion takes the
 * next argument in order, which is turned into text and then fitted to the width.
 */
#include "glosa/diagnostics/format_message.h"

namespace glosa {

namespace {

// A missing argument or one of the other type gives an empty text, not a failure; a width still
// pads it.
std::string ConvertedText(const FormatConversion& conversion, const FormatArgument* argument) {
  if (argument == nullptr) return {};
  if (conversion.Letter == 's') {
    if (const auto* text = std::get_if<std::string_view>(argument)) return std::string(*text);
    return {};
  }
  if (const auto* number = std::get_if<int32_t>(argument)) return std::to_string(*number);
  return {};
}

// A shorter text is padded with blanks, a longer one cut: a left-justified
// text keeps its first characters, a right-justified one its last.
std::string FitWidth(std::string text, const FormatConversion& conversion) {
  // "%0s" has a width, 0, and cuts its text to nothing; "%s" has none.
  if (!conversion.HasWidth) return text;
  const std::size_t width = conversion.Width;
  if (text.size() > width) {
    // With "abcdef", "%-4s" gives "abcd" and "%4s" gives "cdef".
    return conversion.LeftJustify ? text.substr(0, width) : text.substr(text.size() - width);
  }
  const std::string padding(width - text.size(), ' ');
  return conversion.LeftJustify ? text + padding : padding + text;
}

}  // namespace

std::string FormatMessage(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  std::size_t next = 0;
  std::size_t position = 0;
  while (position < format.size()) {
    const char character = format[position++];
    if (character != '%') {
      result += character;
      continue;
    }
    const FormatConversion conversion = ReadConversion(format, position);
    const FormatArgument* argument = next < arguments.size() ? &arguments[next++] : nullptr;
    result += FitWidth(ConvertedText(conversion, argument), conversion);
  }
  return result;
}

}  // namespace glosa
