#ifndef GLOSA_DIAGNOSTICS_MESSAGE_H
#define GLOSA_DIAGNOSTICS_MESSAGE_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "glosa/diagnostics/format_message.h"

namespace glosa {

enum class Severity : uint8_t { Error, Warning };

enum class Language : uint8_t { French, English };

// How a report's text is written: in code page 850 for the console, in
// UTF-8 for the programs that read the other layouts.
enum class TextEncoding : uint8_t { Cp850, Utf8 };

// Text that comes from the system, such as a file's name or an argument of
// the command line: a report shows it as it stands, never converted, since
// the system does not hold it in code page 850.
struct SystemText {
  SystemText(std::string_view bytes) : Bytes(bytes) {}
  SystemText(const std::string& bytes) : Bytes(bytes) {}
  SystemText(const char* bytes) : Bytes(bytes) {}
  std::string_view Bytes;
};

// What every report of one kind shares, whatever its arguments.
struct MessageKind {
  // Stable, in kebab-case: what tools and editors know the kind by.
  std::string_view Id;
  Severity Level;
  // FormatMessage templates: French in code page 850, English in ASCII.
  std::string_view French;
  std::string_view English;
};

namespace message_rules {

constexpr bool IsKebabCase(std::string_view id) {
  if (id.empty() || id.front() == '-' || id.back() == '-') return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const char c = id[i];
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (!allowed || (c == '-' && id[i + 1] == '-')) return false;
  }
  return true;
}

constexpr bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

template <typename Argument>
constexpr char LetterOf() {
  if constexpr (std::is_same_v<Argument, std::string_view> ||
                std::is_same_v<Argument, SystemText>) {
    return 's';
  } else {
    static_assert(std::is_same_v<Argument, int32_t>,
                  "an argument is a string_view, a SystemText or an int32_t");
    return 'd';
  }
}

// Whether the template's conversions take exactly these arguments, in order.
template <typename... Arguments>
constexpr bool TemplateTakes(std::string_view format) {
  constexpr char letters[] = {LetterOf<Arguments>()..., 0};
  std::size_t taken = 0;
  std::size_t position = 0;
  while (position < format.size()) {
    if (format[position++] != '%') continue;
    const FormatConversion conversion = ReadConversion(format, position);
    if (taken == sizeof...(Arguments) || conversion.Letter != letters[taken]) return false;
    ++taken;
  }
  return taken == sizeof...(Arguments);
}

// Called only where an entry breaks a rule: a call that is no constant
// expression makes the entry fail to compile.
void EntryBreaksARule();

}  // namespace message_rules

// One kind of report with the types of its arguments (std::string_view, a
// text in code page 850, or SystemText for "%s", int32_t for "%d"): a report that gives others does
// not compile, and neither does an entry whose templates, identifier or English text are not sound.
template <Severity TheLevel, typename... Arguments>
struct Message : MessageKind {
  consteval Message(std::string_view id, std::string_view french, std::string_view english)
      : MessageKind{id, TheLevel, french, english} {
    if (!message_rules::IsKebabCase(id) || !message_rules::IsAscii(english) ||
        !message_rules::TemplateTakes<Arguments...>(french) ||
        !message_rules::TemplateTakes<Arguments...>(english)) {
      message_rules::EntryBreaksARule();
    }
  }
};

template <typename... Arguments>
using ErrorMessage = Message<Severity::Error, Arguments...>;
template <typename... Arguments>
using WarningMessage = Message<Severity::Warning, Arguments...>;

// One argument of a report, as its entry types it.
struct MessageArgument {
  MessageArgument(std::string_view text) : Text(text) {}
  MessageArgument(SystemText text) : Text(text.Bytes), FromSystem(true) {}
  MessageArgument(int32_t number) : Number(number), IsNumber(true) {}

  std::string_view Text;
  int32_t Number = 0;
  bool IsNumber = false;
  bool FromSystem = false;
};

// Where the system's texts stand in a report, which a console that shows
// code page 850 in another character set must not convert.
struct TextSpan {
  std::size_t Start = 0;
  std::size_t Length = 0;
};

// A report's bytes, and the spans of them that are the system's, in order.
struct ReportText {
  std::string Bytes;
  std::vector<TextSpan> SystemSpans;

  void Append(std::string_view bytes) { Bytes += bytes; }
  void AppendSystem(std::string_view bytes);
  void Append(const ReportText& text);
};

// The template with its arguments in place, in the encoding: in UTF-8 the
// template and the texts in code page 850 are converted, the system's text
// is not.
ReportText FormatReportText(std::string_view format, TextEncoding encoding,
                            std::initializer_list<MessageArgument> arguments);
inline std::string FormatMessageText(std::string_view format, TextEncoding encoding,
                                     std::initializer_list<MessageArgument> arguments) {
  return FormatReportText(format, encoding, arguments).Bytes;
}

// The message's report in the language and the encoding.
template <Severity Level, typename... Arguments>
ReportText MessageReport(const Message<Level, Arguments...>& message, Language language,
                         TextEncoding encoding, std::type_identity_t<Arguments>... arguments) {
  return FormatReportText(language == Language::English ? message.English : message.French,
                          encoding, {MessageArgument(arguments)...});
}

// The message's text in the language and the encoding.
template <Severity Level, typename... Arguments>
std::string MessageText(const Message<Level, Arguments...>& message, Language language,
                        TextEncoding encoding, std::type_identity_t<Arguments>... arguments) {
  return FormatMessageText(language == Language::English ? message.English : message.French,
                           encoding, {MessageArgument(arguments)...});
}

// The message's French text, in code page 850.
template <Severity Level, typename... Arguments>
std::string MessageText(const Message<Level, Arguments...>& message,
                        std::type_identity_t<Arguments>... arguments) {
  return MessageText(message, Language::French, TextEncoding::Cp850, arguments...);
}

}  // namespace glosa

#endif
