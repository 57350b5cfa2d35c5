#include "glosa/symbols/context_table.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "glosa/diagnostics/messages.h"
#include "glosa/helpfile/help_format.h"
#include "glosa/host/halt.h"
#include "glosa/streams/little_endian.h"
#include "text/upper_case.h"

namespace glosa {

namespace {

constexpr std::size_t FirstIndexSize = 1024;
constexpr std::size_t FirstPendingRoom = 8;

uint64_t Mixed(uint64_t hash) {
  hash *= 0x9E3779B97F4A7C15u;
  return hash ^ hash >> 32;
}

template <typename Word>
Word Load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

template <typename Word>
void Store(char* bytes, Word word) {
  std::memcpy(bytes, &word, sizeof word);
}

// Upper-cases the name into key, eight bytes at a time, and returns a hash
// of the result. The last word ends with the name, over bytes folded
// already if need be, so that no byte is taken alone; a name shorter than a
// word is taken as two halves that may overlap.
uint32_t FoldName(std::string_view name, char* key) {
  const char* bytes = name.data();
  const std::size_t size = name.size();
  uint64_t hash = size;
  if (size >= sizeof(uint64_t)) {
    const std::size_t last = size - sizeof(uint64_t);
    for (std::size_t at = 0; at < last; at += sizeof(uint64_t)) {
      const uint64_t word = UpperCaseWord(Load<uint64_t>(bytes + at));
      Store(key + at, word);
      hash = Mixed(hash ^ word);
    }
    const uint64_t word = UpperCaseWord(Load<uint64_t>(bytes + last));
    Store(key + last, word);
    return static_cast<uint32_t>(Mixed(hash ^ word));
  }
  uint64_t word = 0;
  if (size >= sizeof(uint32_t)) {
    const std::size_t last = size - sizeof(uint32_t);
    word = UpperCaseWord(Load<uint32_t>(bytes) | uint64_t{Load<uint32_t>(bytes + last)} << 32);
    Store(key, static_cast<uint32_t>(word));
    Store(key + last, static_cast<uint32_t>(word >> 32));
  } else {
    for (std::size_t at = 0; at < size; ++at) {
      key[at] = UpperCaseLetter(bytes[at]);
      word = word << 8 | static_cast<unsigned char>(key[at]);
    }
  }
  return static_cast<uint32_t>(Mixed(hash ^ word));
}

// The first 8 bytes of the key, zeros after its end, as a number that
// orders as those bytes do.
uint64_t LeadOf(std::string_view key) {
  uint64_t lead = 0;
  for (std::size_t i = 0; i < sizeof lead; ++i) {
    lead = lead << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  }
  return lead;
}

}  // namespace

ContextSymbol& ContextTable::LookUpContext(std::string_view name, SourcePlace nameAt) {
  // A heap string keeps no more, so that is all of the name that counts.
  const std::string_view kept = name.substr(0, MaxHeapString);
  char folded[MaxHeapString];
  const uint32_t hash = FoldName(kept, folded);
  const std::string_view key(folded, kept.size());
  const std::size_t mask = Index.size() - 1;
  for (std::size_t place = hash & mask; !Index.empty(); place = (place + 1) & mask) {
    const Slot& slot = Index[place];
    if (slot.Entry == 0) break;
    ContextSymbol& entry = Entries[slot.Entry - 1];
    if (slot.Hash == hash && entry.Key == key) return entry;
  }
  return Insert(kept, key, hash, nameAt);
}

void ContextTable::WriteContextRef(ContextSymbol& entry, Stream& stream, SourcePlace place) {
  // References are written in source order: the first one written is the
  // first in the source.
  if (entry.FirstReference.Line == 0) entry.FirstReference = place;
  if (entry.Resolved) {
    WriteLittleEndian<uint16_t>(stream, entry.Value);
    return;
  }
  // Most names wait for a few references: room for them comes at once.
  if (entry.PendingPatches.empty()) entry.PendingPatches.reserve(FirstPendingRoom);
  entry.PendingPatches.push_back(PendingPatch{stream.GetPosition()});
  WriteLittleEndian<uint16_t>(stream, PlaceholderContext);
}

void ContextTable::DefineContext(std::string_view name, uint16_t value, Stream& stream,
                                 SourcePlace place) {
  ContextSymbol& entry = LookUpContext(name, place);
  if (entry.Resolved) Report.FatalErrorAt(place, messages::Redefinition, entry.Name.View());
  ApplyPatches(entry.PendingPatches, value, stream);
  DisposePatches(entry.PendingPatches);
  entry.Resolved = true;
  entry.Value = value;
}

void ContextTable::ForEach(const std::function<void(const ContextSymbol&)>& action) const {
  struct Ordered {
    uint64_t Lead;
    const ContextSymbol* Entry;
  };
  std::vector<Ordered> ordered;
  ordered.reserve(Entries.size());
  for (const ContextSymbol& entry : Entries) ordered.push_back({LeadOf(entry.Key), &entry});
  // Keys are unique and compare as unsigned bytes, a shorter key first; most
  // differ in their first bytes already.
  std::sort(ordered.begin(), ordered.end(), [](const Ordered& left, const Ordered& right) {
    return left.Lead != right.Lead ? left.Lead < right.Lead : left.Entry->Key < right.Entry->Key;
  });
  for (const Ordered& entry : ordered) action(*entry.Entry);
}

// Told at the line of the name one too many, with the exit code of the
// collection that overflows.
ContextSymbol& ContextTable::Insert(std::string_view name, std::string_view key, uint32_t hash,
                                    SourcePlace place) {
  if (Entries.size() >= MaxContextNames) {
    Report.LimitErrorAt(CollectionOverflowCode, place, messages::TooManyNames,
                        static_cast<int32_t>(MaxContextNames));
  }
  if (2 * (Entries.size() + 1) > Index.size()) GrowIndex();
  if (Entries.empty()) Entries.reserve(MaxContextNames);
  ContextSymbol entry;
  entry.Name = NewHeapString(name);
  entry.Key = key;
  Entries.push_back(std::move(entry));
  FreeSlot(hash) = Slot{hash, static_cast<uint32_t>(Entries.size())};
  return Entries.back();
}

ContextTable::Slot& ContextTable::FreeSlot(uint32_t hash) {
  const std::size_t mask = Index.size() - 1;
  std::size_t place = hash & mask;
  while (Index[place].Entry != 0) place = (place + 1) & mask;
  return Index[place];
}

void ContextTable::GrowIndex() {
  std::vector<Slot> taken(std::max(FirstIndexSize, 2 * Index.size()));
  std::swap(Index, taken);
  for (const Slot& slot : taken) {
    if (slot.Entry != 0) FreeSlot(slot.Hash) = slot;
  }
}

void ContextTable::ApplyPatches(const std::vector<PendingPatch>& patches, uint16_t value,
                                Stream& stream) {
  const int32_t saved = stream.GetPosition();
  // The list is oldest first; the most recent reference is patched first.
  for (auto patch = patches.rbegin(); patch != patches.rend(); ++patch) {
    stream.Seek(patch->Position);
    WriteLittleEndian<uint16_t>(stream, value);
  }
  stream.Seek(saved);
}

void ContextTable::DisposePatches(std::vector<PendingPatch>& patches) {
  std::vector<PendingPatch>().swap(patches);
}

}  // namespace glosa
