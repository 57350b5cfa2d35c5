#include "glosa/streams/deferred_patches.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace glosa {

namespace {

int32_t EndOf(const DeferredPatches::Patch& patch) {
  return patch.Position + patch.Count;
}

uint32_t PositionOf(const DeferredPatches::Patch& patch) {
  return static_cast<uint32_t>(patch.Position);
}

// In order of position, and of arrival at one position: a sort by the
// position's bytes, lowest first, each pass keeping the order of the one
// before; a pass is skipped where all patches have the same byte there.
void SortByPosition(std::vector<DeferredPatches::Patch>& patches) {
  std::vector<DeferredPatches::Patch> sorted(patches.size());
  for (int shift = 0; shift < 32; shift += 8) {
    std::array<std::size_t, 257> starts{};
    for (const auto& patch : patches) ++starts[(PositionOf(patch) >> shift & 0xFF) + 1];
    if (std::find(starts.begin(), starts.end(), patches.size()) != starts.end()) continue;
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (const auto& patch : patches) sorted[starts[PositionOf(patch) >> shift & 0xFF]++] = patch;
    patches.swap(sorted);
  }
}

}  // namespace

void DeferredPatches::Add(int32_t position, const uint8_t* bytes, uint16_t count) {
  // Room for all at once: growing by steps would hold the old and the new
  // block together, and end larger than needed.
  if (Patches.empty()) Patches.reserve(Capacity);
  Patch patch;
  patch.Position = position;
  patch.Sequence = static_cast<uint32_t>(Patches.size());
  patch.Count = count;
  std::memcpy(patch.Bytes.data(), bytes, count);
  Patches.push_back(patch);
  HighestEnd = std::max(HighestEnd, EndOf(patch));
}

std::vector<DeferredPatches::Run> DeferredPatches::Runs(std::size_t maxSpan) {
  SortByPosition(Patches);
  std::vector<Run> runs;
  std::size_t first = 0;
  int32_t end = 0;
  bool overlapping = false;
  for (std::size_t i = 0; i < Patches.size(); ++i) {
    const Patch& patch = Patches[i];
    const auto span = static_cast<std::size_t>(EndOf(patch) - Patches[first].Position);
    if (i > first && patch.Position < end) {
      overlapping = true;
    } else if (i > first && span > maxSpan) {
      runs.push_back(MakeRun(first, i, end, overlapping));
      first = i;
      overlapping = false;
    }
    end = i == first ? EndOf(patch) : std::max(end, EndOf(patch));
  }
  if (first < Patches.size()) runs.push_back(MakeRun(first, Patches.size(), end, overlapping));
  return runs;
}

DeferredPatches::Run DeferredPatches::MakeRun(std::size_t first, std::size_t last, int32_t end,
                                              bool overlapping) {
  Run run{Patches[first].Position, static_cast<std::size_t>(end - Patches[first].Position),
          std::span(Patches).subspan(first, last - first)};
  if (overlapping) {
    std::sort(run.Patches.begin(), run.Patches.end(),
              [](const Patch& left, const Patch& right) { return left.Sequence < right.Sequence; });
  }
  return run;
}

void DeferredPatches::Apply(const Run& run, uint8_t* bytes) {
  for (const Patch& patch : run.Patches) {
    std::memcpy(bytes + (patch.Position - run.Start), patch.Bytes.data(), patch.Count);
  }
}

void DeferredPatches::Clear() {
  std::vector<Patch>().swap(Patches);
  HighestEnd = 0;
}

}  // namespace glosa
