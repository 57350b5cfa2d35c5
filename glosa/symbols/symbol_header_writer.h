#ifndef GLOSA_SYMBOLS_SYMBOL_HEADER_WRITER_H
#define GLOSA_SYMBOLS_SYMBOL_HEADER_WRITER_H

#include <optional>
#include <string>
#include <string_view>

#include "glosa/streams/stream.h"
#include "glosa/symbols/context_table.h"

namespace glosa {

// The header's include guard: GLOSA_ and the file's name without its
// directory, in capitals, every character that a C name cannot hold made
// '_': plume.h gives GLOSA_PLUME_H.
std::string IncludeGuard(std::string_view fileName);

// The first defined name, in the header's order, whose constant hc and the
// name is no C identifier ("hc\x90" for the name of code page 850's E acute).
std::optional<std::string> NameMakingNoCIdentifier(const ContextTable& table);

// Writes the unit's constants as a C header, for C programs, each line
// ended by LF:
//   header -> comment '#ifndef ' guard '#define ' guard '' { define } '' '#endif'
//   define -> the constant line of each defined name, in the unit's order
// where the comment names the source.
void WriteSymbolHeader(Stream& stream, std::string_view fileName, std::string_view sourceName,
                       const ContextTable& table);

}  // namespace glosa

#endif
