#ifndef GLOSA_SYMBOLS_CONTEXT_SYMBOL_H
#define GLOSA_SYMBOLS_CONTEXT_SYMBOL_H

#include <cstdint>
#include <string>
#include <vector>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/streams/heap_string.h"

namespace glosa {

// A placeholder FF FF in the help stream, waiting for its name's number.
struct PendingPatch {
  int32_t Position = 0;
};

// One distinct topic name with its context number, or, until it is
// defined, the placeholders that wait for it.
struct ContextSymbol {
  // The name upper-cased (a to z only): what lookups and the table's order
  // compare, byte by byte, unsigned. A short one lies within the entry, so
  // that a lookup finds it with what the reference needs.
  std::string Key;
  bool Resolved = false;
  // Once Resolved.
  uint16_t Value = 0;
  // Where the first reference stands, line 0 before any: a name never
  // defined is reported there.
  SourcePlace FirstReference;
  // While not Resolved: one per reference written, oldest first.
  std::vector<PendingPatch> PendingPatches;
  // As first met, letter case included; never changed afterwards.
  HeapString Name;
};

}  // namespace glosa

#endif
