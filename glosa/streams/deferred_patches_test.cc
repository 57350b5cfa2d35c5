/*
 * Checks DeferredPatches without a stream: patches are added in mixed order, Runs sorts and groups
 * them, and the tests compare the shape of the runs or the bytes that Apply produces. The cases
 * cover the cut at the span, the order of positions and arrivals, overlaps, and the limits of size
 * and capacity.
 */
#include "glosa/streams/deferred_patches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glosa {
namespace {

// Keep bytes to 1 to 4 characters: the patch's array holds MaxBytes, and Add copies the count it
// is given.
void Add(DeferredPatches& patches, int32_t position, std::string_view bytes) {
  patches.Add(position, reinterpret_cast<const uint8_t*>(bytes.data()),
              static_cast<uint16_t>(bytes.size()));
}

// Each run as its start, its span and the positions of its patches.
struct RunShape {
  int32_t Start;
  std::size_t Span;
  std::vector<int32_t> Positions;

  bool operator==(const RunShape&) const = default;
};

// Found by the test library through the argument's namespace, so a failed comparison shows numbers
// instead of raw bytes.
void PrintTo(const RunShape& run, std::ostream* out) {
  *out << "{" << run.Start << ", " << run.Span << ", " << testing::PrintToString(run.Positions)
       << "}";
}

// Copies the positions out, because the runs only point into the patches. Runs sorts in place but
// drops nothing, so this can be called again with another span.
std::vector<RunShape> Shapes(DeferredPatches& patches, std::size_t maxSpan) {
  std::vector<RunShape> shapes;
  for (const DeferredPatches::Run& run : patches.Runs(maxSpan)) {
    RunShape shape{run.Start, run.Span, {}};
    for (const DeferredPatches::Patch& patch : run.Patches)
      shape.Positions.push_back(patch.Position);
    shapes.push_back(shape);
  }
  return shapes;
}

// The first of the bytes stands for the run's Start, so there must be at least Span of them.
std::string Applied(const DeferredPatches::Run& run, std::string bytes) {
  DeferredPatches::Apply(run, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

TEST(DeferredPatchesTest, RunsFollowThePositionsAndStayWithinTheSpan) {
  DeferredPatches patches(8);
  EXPECT_TRUE(patches.IsEmpty());
  for (int32_t position : {100, 10, 50, 205, 200, 12}) Add(patches, position, "ab");
  EXPECT_EQ(patches.End(), 207);
  EXPECT_EQ(Shapes(patches, 64),
            (std::vector<RunShape>{{10, 42, {10, 12, 50}}, {100, 2, {100}}, {200, 7, {200, 205}}}));
  // 10 and 12 touch without overlapping, since the first ends at 12. Together they span 4 bytes,
  // more than 2, so they are cut apart.
  EXPECT_EQ(Shapes(patches, 2), (std::vector<RunShape>{{10, 2, {10}},
                                                       {12, 2, {12}},
                                                       {50, 2, {50}},
                                                       {100, 2, {100}},
                                                       {200, 2, {200}},
                                                       {205, 2, {205}}}));
}

// Positions that differ in each of their bytes, or only in some, as in a
// large help file; two at one place keep the order they came in.
TEST(DeferredPatchesTest, PositionsOfSeveralBytesComeInOrder) {
  DeferredPatches patches(8);
  // 0x7F000000 alone has a top byte other than zero, so no pass of the sort can be skipped.
  for (int32_t position : {0x030201, 0x010203, 0x0201FF, 0x000100, 0x7F000000, 0x010204}) {
    Add(patches, position, "a");
  }
  Add(patches, 0x030201, "b");
  std::vector<int32_t> positions;
  std::string bytes;
  for (const DeferredPatches::Run& run : patches.Runs(1)) {
    for (const DeferredPatches::Patch& patch : run.Patches) {
      positions.push_back(patch.Position);
      bytes += static_cast<char>(patch.Bytes[0]);
    }
  }
  EXPECT_EQ(positions, (std::vector<int32_t>{0x000100, 0x010203, 0x010204, 0x0201FF, 0x030201,
                                             0x030201, 0x7F000000}));
  // The b came last but sits sixth, right behind the a at the same position.
  EXPECT_EQ(bytes, "aaaaaba");
}

TEST(DeferredPatchesTest, WhereTwoOverlapTheLaterWinsAndTheyStayInOneRun) {
  DeferredPatches patches(8);
  Add(patches, 4, "abcd");
  Add(patches, 6, "XY");
  Add(patches, 2, "1234");
  // Overlapping, the three make one run longer than the span asked for.
  const std::vector<DeferredPatches::Run> runs = patches.Runs(3);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].Start, 2);
  EXPECT_EQ(runs[0].Span, 6u);
  // Applied as they came: "..abcd", "..abXY", "1234XY". By position the result would be "12abXY".
  EXPECT_EQ(Applied(runs[0], "......"), "1234XY");
}

TEST(DeferredPatchesTest, FillsUpToItsCapacityAndClearsToNothing) {
  DeferredPatches patches(2);
  EXPECT_TRUE(DeferredPatches::Takes(1));
  EXPECT_TRUE(DeferredPatches::Takes(DeferredPatches::MaxBytes));
  EXPECT_FALSE(DeferredPatches::Takes(0));
  EXPECT_FALSE(DeferredPatches::Takes(DeferredPatches::MaxBytes + 1));
  Add(patches, 0, "a");
  EXPECT_FALSE(patches.IsFull());
  Add(patches, 9, "b");
  EXPECT_TRUE(patches.IsFull());
  patches.Clear();
  EXPECT_TRUE(patches.IsEmpty());
  EXPECT_EQ(patches.End(), 0);
  // With no patches there is no first one to start a run from, so the result is empty.
  EXPECT_TRUE(patches.Runs(16).empty());
}

}  // namespace
}  // namespace glosa
