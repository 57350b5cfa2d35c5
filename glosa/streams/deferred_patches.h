#ifndef GLOSA_STREAMS_DEFERRED_PATCHES_H
#define GLOSA_STREAMS_DEFERRED_PATCHES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace glosa {

// Small writes to bytes that are on the file already (numbers patched into
// a help file long after it was written there), kept so that they reach the
// file together: in order of position, those close together as one span,
// instead of one system call each.
class DeferredPatches {
 public:
  static constexpr std::size_t MaxBytes = 4;

  struct Patch {
    int32_t Position = 0;
    // The order in which the patches came: the later wins where two overlap.
    uint32_t Sequence = 0;
    uint16_t Count = 0;
    std::array<uint8_t, MaxBytes> Bytes{};
  };

  // Patches whose bytes lie within Span bytes of the file from Start, in
  // order of position; where some overlap, in the order they came.
  struct Run {
    int32_t Start = 0;
    std::size_t Span = 0;
    std::span<Patch> Patches;
  };

  explicit DeferredPatches(std::size_t capacity) : Capacity(capacity) {}

  static bool Takes(std::size_t count) { return count > 0 && count <= MaxBytes; }
  bool IsEmpty() const { return Patches.empty(); }
  bool IsFull() const { return Patches.size() >= Capacity; }
  // Where the last byte of any patch lies, plus 1; 0 when there is none.
  int32_t End() const { return HighestEnd; }

  void Add(int32_t position, const uint8_t* bytes, uint16_t count);
  // Sorts the patches and cuts them into runs of at most maxSpan bytes where
  // they allow it: patches that overlap stay in one run, which may then be
  // longer. Valid until the next Add or Clear.
  std::vector<Run> Runs(std::size_t maxSpan);
  // Copies the run's patches into the bytes of the file from its start.
  static void Apply(const Run& run, uint8_t* bytes);
  // Forgets every patch, and lets go of the memory they took.
  void Clear();

 private:
  Run MakeRun(std::size_t first, std::size_t last, int32_t end, bool overlapping);

  const std::size_t Capacity;
  std::vector<Patch> Patches;
  int32_t HighestEnd = 0;
};

}  // namespace glosa

#endif
