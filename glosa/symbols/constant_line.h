#ifndef GLOSA_SYMBOLS_CONSTANT_LINE_H
#define GLOSA_SYMBOLS_CONSTANT_LINE_H

#include <cstdint>
#include <string_view>

#include "glosa/streams/stream.h"
#include "language/unit_layout.h"

namespace glosa {

// How a unit or a header declares one constant:
//   constantline -> Start ConstantPrefix name Between number End LineEnd
// with the name cut or padded with blanks to the unit's width: a header has
// the unit's identifiers.
struct ConstantForm {
  std::string_view Start;
  std::string_view Between;
  std::string_view End;
  std::string_view LineEnd;
};

inline constexpr ConstantForm PascalConstant{
    ConstantStart.substr(0, ConstantStart.size() - ConstantPrefix.size()), ConstantEquals,
    ConstantEnd, UnitLineEnd};
inline constexpr ConstantForm CDefinition{"#define ", " ", "", "\n"};

// Built in place, as there is one for every name.
void WriteConstantLine(Stream& stream, const ConstantForm& form, std::string_view name,
                       uint16_t value);

// The bytes of text, which is shorter than 64 KB.
void WriteText(Stream& stream, std::string_view text);

}  // namespace glosa

#endif
