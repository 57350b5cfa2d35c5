#ifndef GLOSA_DIAGNOSTICS_SOURCE_PLACE_H
#define GLOSA_DIAGNOSTICS_SOURCE_PLACE_H

#include <cstdint>

namespace glosa {

// The number of a source line. Counted in 32 bits, so that a source of more
// than 32767 lines still gets the right numbers in its reports.
using LineNumber = int32_t;

// Where a report points in the source, 0 where the line or the column is not
// known. Columns count the characters of the line from 1, as its length
// does: in code page 850, a UTF-8 source's once converted.
struct SourcePlace {
  LineNumber Line = 0;
  int32_t Column = 0;
};

}  // namespace glosa

#endif
