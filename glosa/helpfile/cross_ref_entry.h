#ifndef GLOSA_HELPFILE_CROSS_REF_ENTRY_H
#define GLOSA_HELPFILE_CROSS_REF_ENTRY_H

#include <cstdint>

namespace glosa {

// One cross-reference of a topic; stored as 5 bytes, little-endian.
struct CrossRefEntry {
  uint16_t Ref = 0;
  uint16_t Offset = 0;
  uint8_t Length = 0;

  bool operator==(const CrossRefEntry&) const = default;
};

inline constexpr int CrossRefEntrySize = 5;

}  // namespace glosa

#endif
