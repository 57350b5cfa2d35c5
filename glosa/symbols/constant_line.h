#ifndef GLOSA_SYMBOLS_CONSTANT_LINE_H
#define GLOSA_SYMBOLS_CONSTANT_LINE_H

#include <cstdint>
#include <string_view>

#include "glosa/streams/stream.h"
#include "language/unit_layout.h"

namespace glosa {

// How a unit or a header declares one constant: Start, which ends with the
// constant's prefix; the name cut or padded to the unit's width; Between;
// the number; End and the line's end.
struct ConstantForm {
  std::string_view Start;
  std::string_view Between;
  std::string_view End;
  std::string_view LineEnd;
};

inline constexpr ConstantForm PascalConstant{ConstantStart, ConstantEquals, ConstantEnd,
                                             UnitLineEnd};
// A C header has the unit's identifiers and numbers.
inline constexpr ConstantForm CDefinition{"#define hc", " ", "", "\n"};

// Built in place, as there is one for every name.
void WriteConstantLine(Stream& stream, const ConstantForm& form, std::string_view name,
                       uint16_t value);

// The bytes of text, which is shorter than 64 KB.
void WriteText(Stream& stream, std::string_view text);

}  // namespace glosa

#endif
