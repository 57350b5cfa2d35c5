#ifndef GLOSA_SYMBOLS_SYMBOL_UNIT_WRITER_H
#define GLOSA_SYMBOLS_SYMBOL_UNIT_WRITER_H

#include <string>
#include <string_view>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/streams/stream.h"
#include "glosa/symbols/context_table.h"

namespace glosa {

// The unit name: the file's whole base name, without directory or
// extension, so that it matches its file as Pascal compilers require.
std::string UnitName(std::string_view fileName);

// Writes the Pascal unit of hc constants for every defined name, and warns
// of every name referenced but never defined.
void WriteSymbolUnit(Stream& stream, std::string_view fileName, const ContextTable& table,
                     Diagnostics& diagnostics);

}  // namespace glosa

#endif
