#ifndef PINWHEEL_MACHINE_CRT_TIMING_H
#define PINWHEEL_MACHINE_CRT_TIMING_H

#include <cstdint>

#include "pinwheel/machine/clock.h"
#include "pinwheel/machine/input_status.h"

namespace pinwheel {

// Timing of the VGA 320 x 200 x 256 mode: 25.175 MHz dot clock, lines of
// 100 characters of 8 dots (80 shown, 31.47 kHz), frames of 449 lines
// (400 shown, each row of pixels twice, 70.09 Hz). The vertical sync follows
// the usual 12 lines of front porch after the shown area and lasts 2 lines.
inline constexpr Ticks DotsPerLine = 100 * 8;
inline constexpr Ticks ShownDotsPerLine = 80 * 8;
inline constexpr Ticks LinesPerFrame = 449;
inline constexpr Ticks ShownLines = 400;
inline constexpr Ticks VerticalSyncFirstLine = ShownLines + 12;
inline constexpr Ticks VerticalSyncLines = 2;
inline constexpr Ticks TicksPerFrame = DotsPerLine * LinesPerFrame;

struct BeamPosition {
  Ticks Line;
  Ticks Dot;
};

BeamPosition BeamPositionAt(Ticks time);

// The input status register as it reads at the given time.
std::uint8_t InputStatusAt(Ticks time);

// The first time after the given one at which the register reads differently.
Ticks NextInputStatusChange(Ticks time);

// The first start of a vertical sync after the given time.
Ticks NextVerticalRetraceStart(Ticks time);

}  // namespace pinwheel

#endif
