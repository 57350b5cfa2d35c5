/*
 * Derives the beam position, and from it the input status register, from the tick count alone; no
 * state is kept. The search for the next change hops between the few times at which the register
 * can change instead of stepping dot by dot.
 */
#include "pinwheel/machine/crt_timing.h"

namespace pinwheel {
namespace {

bool IsShowingPixels(BeamPosition beam) {
  return beam.Line < ShownLines && beam.Dot < ShownDotsPerLine;
}

bool IsInVerticalSync(BeamPosition beam) {
  return beam.Line >= VerticalSyncFirstLine &&
         beam.Line < VerticalSyncFirstLine + VerticalSyncLines;
}

// The register can only change at the end of the shown part of a line or at
// the start of a line.
Ticks NextTimingBoundary(Ticks time) {
  const BeamPosition beam = BeamPositionAt(time);
  const Ticks lineStart = time - beam.Dot;
  if (IsShowingPixels(beam)) return lineStart + ShownDotsPerLine;
  return lineStart + DotsPerLine;
}

}  // namespace

BeamPosition BeamPositionAt(Ticks time) {
  const Ticks inFrame = time % TicksPerFrame;
  return {inFrame / DotsPerLine, inFrame % DotsPerLine};
}

std::uint8_t InputStatusAt(Ticks time) {
  const BeamPosition beam = BeamPositionAt(time);
  std::uint8_t status = 0;
  if (!IsShowingPixels(beam)) status |= DisplayBlankingBit;
  if (IsInVerticalSync(beam)) status |= VerticalRetraceBit;
  return status;
}

Ticks NextInputStatusChange(Ticks time) {
  const std::uint8_t status = InputStatusAt(time);
  Ticks next = NextTimingBoundary(time);
  while (InputStatusAt(next) == status) next = NextTimingBoundary(next);
  return next;
}

Ticks NextVerticalRetraceStart(Ticks time) {
  constexpr Ticks SyncOffset = VerticalSyncFirstLine * DotsPerLine;
  const Ticks frameStart = time - time % TicksPerFrame;
  const Ticks inThisFrame = frameStart + SyncOffset;
  // A time exactly on the sync start gives the next frame's, so a loop that steps from retrace to
  // retrace keeps moving.
  return inThisFrame > time ? inThisFrame : inThisFrame + TicksPerFrame;
}

}  // namespace pinwheel
