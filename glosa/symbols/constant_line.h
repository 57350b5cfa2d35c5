#ifndef GLOSA_SYMBOLS_CONSTANT_LINE_H
#define GLOSA_SYMBOLS_CONSTANT_LINE_H

#include <cstdint>
#include <string_view>

#include "glosa/streams/stream.h"

namespace glosa {

// How a unit or a header declares one constant: Start, which ends with
// "hc"; the name cut or padded to the unit's 20 characters; Between; the
// number; End.
struct ConstantForm {
  std::string_view Start;
  std::string_view Between;
  std::string_view End;
};

inline constexpr ConstantForm PascalConstant{"  hc", " = ", ";\r\n"};
inline constexpr ConstantForm CDefinition{"#define hc", " ", "\n"};

// Built in place, as there is one for every name.
void WriteConstantLine(Stream& stream, const ConstantForm& form, std::string_view name,
                       uint16_t value);

// The bytes of text, which is shorter than 64 KB.
void WriteText(Stream& stream, std::string_view text);

}  // namespace glosa

#endif
