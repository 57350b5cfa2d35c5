#ifndef GLOSA_DIAGNOSTICS_FORMAT_MESSAGE_H
#define GLOSA_DIAGNOSTICS_FORMAT_MESSAGE_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace glosa {

// One argument cell: a short string or a signed 32-bit integer.
using FormatArgument = std::variant<std::string_view, int32_t>;

// The %-formatter of reports and of the symbol unit's lines: "%s", "%d",
// with an optional '-' and width ("%-20s"). Nothing is cut but by a width:
// a report shows the whole name of a file, however long the host allows.
std::string FormatMessage(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace glosa

#endif
