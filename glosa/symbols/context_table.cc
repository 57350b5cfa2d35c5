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
  const std::string& key = KeyOf(name);
  if (const auto found = Index.find(key); found != Index.end()) return *found->second;
  auto entry = std::make_unique<ContextSymbol>();
  entry->Name = NewHeapString(name);
  ContextSymbol& kept = Table->Insert(std::move(entry));
  Index.emplace(key, &kept);
  return kept;
}

const std::string& ContextTable::KeyOf(std::string_view name) {
  Key.assign(name.substr(0, MaxHeapString));
  UpperCase(Key);
  return Key;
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
