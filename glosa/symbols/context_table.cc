#include "glosa/symbols/context_table.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "glosa/diagnostics/messages.h"
#include "glosa/host/upper_case.h"
#include "glosa/streams/little_endian.h"

namespace glosa {

int CompareContextNames(std::string_view first, std::string_view second) {
  const std::size_t common = std::min(first.size(), second.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char left = static_cast<unsigned char>(UpperCaseLetter(first[i]));
    const unsigned char right = static_cast<unsigned char>(UpperCaseLetter(second[i]));
    if (left != right) return left < right ? -1 : 1;
  }
  if (first.size() == second.size()) return 0;
  return first.size() < second.size() ? -1 : 1;
}

ContextSymbol& ContextTable::LookUpContext(std::string_view name) {
  if (!Table) Table.emplace();
  // A heap string keeps no more, so that is all of the name that counts.
  const std::string_view kept = name.substr(0, MaxHeapString);
  if (const auto found = Index.find(kept); found != Index.end()) return **found;
  auto entry = std::make_unique<ContextSymbol>();
  entry->Name = NewHeapString(kept);
  ContextSymbol& inserted = Table->Insert(std::move(entry));
  Index.insert(&inserted);
  return inserted;
}

// FNV-1a over the upper-cased bytes.
std::size_t ContextTable::FoldedHash::operator()(std::string_view name) const {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (char c : name)
    hash = (hash ^ static_cast<unsigned char>(UpperCaseLetter(c))) * 0x100000001B3ull;
  return static_cast<std::size_t>(hash);
}

void ContextTable::WriteContextRef(std::string_view name, Stream& stream, LineNumber line) {
  ContextSymbol& entry = LookUpContext(name);
  // References are written in source order: the first one written is the
  // first in the source.
  if (entry.FirstReferenceLine == 0) entry.FirstReferenceLine = line;
  if (entry.Resolved) {
    WriteLittleEndian<uint16_t>(stream, entry.Value);
    return;
  }
  entry.PendingPatches.push_back(PendingPatch{stream.GetPosition()});
  WriteLittleEndian<uint16_t>(stream, PlaceholderContext);
}

void ContextTable::DefineContext(std::string_view name, uint16_t value, Stream& stream) {
  ContextSymbol& entry = LookUpContext(name);
  if (entry.Resolved) Report.FatalError(std::string(messages::Redefinition) + entry.Name.Str());
  ApplyPatches(entry.PendingPatches, value, stream);
  DisposePatches(entry.PendingPatches);
  entry.Resolved = true;
  entry.Value = value;
}

void ContextTable::ForEach(const std::function<void(const ContextSymbol&)>& action) const {
  if (Table) Table->ForEach(action);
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
