#ifndef GLOSA_SYMBOLS_SYMBOL_UNIT_WRITER_H
#define GLOSA_SYMBOLS_SYMBOL_UNIT_WRITER_H

#include <functional>
#include <string>
#include <string_view>

#include "glosa/streams/stream.h"
#include "glosa/symbols/context_symbol.h"
#include "glosa/symbols/context_table.h"

namespace glosa {

// The unit name: the file's whole base name, without directory or
// extension, so that it matches its file as Pascal compilers require.
std::string UnitName(std::string_view fileName);

// Called for each name referred to but never defined, in the table's order
// and at once, between the writes of the constants around it.
using UnresolvedAction = std::function<void(const ContextSymbol&)>;

// Writes the Pascal unit of hc constants for every defined name.
void WriteSymbolUnit(Stream& stream, std::string_view fileName, const ContextTable& table,
                     const UnresolvedAction& unresolved);

}  // namespace glosa

#endif
