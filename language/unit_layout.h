#ifndef LANGUAGE_UNIT_LAYOUT_H
#define LANGUAGE_UNIT_LAYOUT_H

#include <array>
#include <cstddef>
#include <string_view>

namespace glosa {

// The Pascal unit GLOSA writes beside a help file, line by line, each line
// ended by UnitLineEnd:
//   UnitKeyword name UnitNameEnd
//   UnitLinesBeforeConstants
//   one constant line for each defined name
//   UnitLinesAfterConstants
inline constexpr std::string_view UnitLineEnd = "\r\n";
inline constexpr std::string_view UnitKeyword = "unit ";
inline constexpr std::string_view UnitNameEnd = ";";
inline constexpr std::array<std::string_view, 5> UnitLinesBeforeConstants = {"", "interface", "",
                                                                             "const", ""};
inline constexpr std::array<std::string_view, 4> UnitLinesAfterConstants = {"", "implementation",
                                                                            "", "end."};

// A constant line: ConstantStart, the name cut or padded with blanks to
// ConstantNameWidth characters, ConstantEquals, the context number in
// decimal, ConstantEnd.
inline constexpr std::string_view ConstantStart = "  hc";
inline constexpr std::size_t ConstantNameWidth = 20;
inline constexpr std::string_view ConstantEquals = " = ";
inline constexpr std::string_view ConstantEnd = ";";
// What a constant's identifier begins with, before the name.
inline constexpr std::string_view ConstantPrefix = ConstantStart.substr(2);

}  // namespace glosa

#endif
