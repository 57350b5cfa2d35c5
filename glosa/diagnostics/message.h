#ifndef GLOSA_DIAGNOSTICS_MESSAGE_H
#define GLOSA_DIAGNOSTICS_MESSAGE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "glosa/diagnostics/format_message.h"

namespace glosa {

enum class Severity : uint8_t { Error, Warning };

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
  if constexpr (std::is_same_v<Argument, std::string_view>) {
    return 's';
  } else {
    static_assert(std::is_same_v<Argument, int32_t>, "an argument is a string_view or an int32_t");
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

// One kind of report with the types of its arguments (std::string_view for
// "%s", int32_t for "%d"): a report that gives others does not compile, and
// neither does an entry whose templates, identifier or English text are not
// sound.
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

// The message's French text with its arguments in place.
template <Severity Level, typename... Arguments>
std::string MessageText(const Message<Level, Arguments...>& message,
                        std::type_identity_t<Arguments>... arguments) {
  return FormatMessage(message.French, {FormatArgument(arguments)...});
}

}  // namespace glosa

#endif
