#ifndef GLOSA_SYMBOLS_CONTEXT_TABLE_H
#define GLOSA_SYMBOLS_CONTEXT_TABLE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/streams/stream.h"
#include "glosa/symbols/context_symbol.h"

namespace glosa {

// The most distinct names a run may have; one more ends the run.
inline constexpr std::size_t MaxContextNames = 16380;

// The run's topic names, found without regard to the case of a to z, with
// forward references written as placeholders and patched in place when
// their name is defined.
class ContextTable {
 public:
  explicit ContextTable(Diagnostics& diagnostics) : Report(diagnostics) {}

  // The entry of the name, entered unresolved when it is new; it stays
  // where it is for the whole run. place is where the name stands, which
  // the report of a name one too many gives.
  ContextSymbol& LookUpContext(std::string_view name, SourcePlace place = {});
  // Writes the entry's number, or FF FF and a PendingPatch: 2 bytes either
  // way. line is the source line of the reference.
  void WriteContextRef(ContextSymbol& entry, Stream& stream, SourcePlace place);
  // Defines the name and patches its placeholders; the stream's position is
  // unchanged afterwards. A second definition ends the run.
  void DefineContext(std::string_view name, uint16_t value, Stream& stream, SourcePlace place = {});

  // Visits the entries in ascending order of their keys.
  void ForEach(const std::function<void(const ContextSymbol&)>& action) const;
  // False until the first name is entered.
  bool Exists() const { return !Entries.empty(); }

 private:
  // A place of the index: the hash of an entry's key, and the entry's
  // place in Entries plus 1; 0 for a free place.
  struct Slot {
    uint32_t Hash = 0;
    uint32_t Entry = 0;
  };

  ContextSymbol& Insert(std::string_view name, std::string_view key, uint32_t hash,
                        SourcePlace place);
  // The free place where a key of this hash goes.
  Slot& FreeSlot(uint32_t hash);
  void GrowIndex();
  static void ApplyPatches(const std::vector<PendingPatch>& patches, uint16_t value,
                           Stream& stream);
  // Releases the list's memory too, as a resolved entry keeps no fix-ups.
  static void DisposePatches(std::vector<PendingPatch>& patches);

  Diagnostics& Report;
  // In the order first met, side by side, so that a lookup finds its entry
  // with few cache misses; room for all from the first, so that an entry
  // never moves.
  std::vector<ContextSymbol> Entries;
  // Open addressing over a power of two of places, at most half of them
  // taken: a lookup hashes the name once and most often compares one key.
  std::vector<Slot> Index;
};

}  // namespace glosa

#endif
