/*
 * Runs the whole program on a machine with a virtual clock while a scripted listener plays the
 * user. The listener types keys or requests a break at a chosen input status check, and records
 * check times and port writes. The tests then compare the exit code, screen, palette, key queue
 * and timing with expected values.
 */
#include "pinwheel/effect/pinwheel_run.h"

#include <gtest/gtest.h>

#include "pinwheel/effect/colour_of.h"
#include "pinwheel/effect/draw_all.h"
#include "pinwheel/effect/init_points.h"
#include "pinwheel/effect/step_frame.h"
#include "pinwheel/machine/crt_timing.h"
#include "pinwheel/machine/virtual_clock.h"

namespace pinwheel {
namespace {

// Answers the program's input status checks: types the given keys, or asks
// for a break, at a chosen check; keeps the time of every check.
struct Operator : PcListener {
  int Checks = 0;
  int ActAt = 1;
  bool Break = false;
  std::vector<std::uint8_t> Keys{0x0D};
  std::vector<Ticks> CheckTimes;
  std::vector<std::pair<std::uint16_t, std::uint8_t>> PortWrites;

  void OnInputStatusCheck(Pc& machine) override {
    CheckTimes.push_back(machine.Now());
    // The count rises before the comparison, so ActAt = 1 means the first check. Only that one
    // check acts; the others just record their time.
    if (++Checks != ActAt) return;
    if (Break) return machine.Keys().RequestBreak();
    for (std::uint8_t key : Keys) machine.Keys().PushKey(key);
  }
  void OnPortWrite(const Pc&, std::uint16_t port, std::uint8_t value) override {
    PortWrites.emplace_back(port, value);
  }
};

class PinwheelRunTest : public testing::Test {
 protected:
  // User is declared after Machine, but the constructor body runs once all members exist.
  PinwheelRunTest() { Machine.AddListener(User); }
  int Run() { return Machine.Execute(RunPinwheel); }

  // The screen after the given number of frames, made step by step.
  static VideoMemory ScreenAfter(int frames) {
    VirtualClock clock;
    Pc machine(clock);
    Registers registers{0x00, 0x13};
    machine.Interrupt(0x10, registers);
    const Vga vga = ConnectVga(machine);
    Points points{};
    InitPoints(points);
    DrawAll(vga, points);
    for (int frame = 0; frame < frames; ++frame) StepFrame(vga, points);
    return machine.Video();
  }

  VirtualClock Clock;
  Pc Machine{Clock};
  Operator User;
};

TEST_F(PinwheelRunTest, KeyEndsTheRunInTextModeWithThePointsRemoved) {
  // One check follows each frame, so the key arrives after seven frames and no eighth check takes
  // place.
  User.ActAt = 7;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(User.Checks, 7);
  EXPECT_EQ(Machine.VideoMode(), 0x03);
  EXPECT_EQ(Machine.Video(), VideoMemory{});
  EXPECT_TRUE(Machine.Keys().Empty());
}

TEST_F(PinwheelRunTest, ChecksForAKeyOnceAFrameEveryTwoRetraces) {
  User.ActAt = 5;
  Run();
  ASSERT_EQ(User.CheckTimes.size(), 5u);
  // The remainder is the position within a display frame, here the first dot of the vertical sync.
  EXPECT_EQ(User.CheckTimes[0] % TicksPerFrame, VerticalSyncFirstLine * DotsPerLine);
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_EQ(User.CheckTimes[i] - User.CheckTimes[i - 1], 2 * TicksPerFrame);
  }
}

TEST_F(PinwheelRunTest, SilencesTheSpeakerAndWritesPortsInOrder) {
  // This direct write shows up in Writes() but not in the listener's PortWrites, which begin with
  // the program's own 0xFE.
  Machine.SystemControl().Write(0xFF);
  Run();
  EXPECT_EQ(Machine.SystemControl().Writes(), (std::vector<std::uint8_t>{0xFF, 0xFE}));
  // The colour set before the mode switch is replaced by the default
  // palette; the first frame's colour comes from points 0, 3 and 6 at
  // X = 101, 102 and 103.
  const std::vector<std::pair<std::uint16_t, std::uint8_t>> expected{
      {0x61, 0xFE}, {0x3C8, 255}, {0x3C9, 60}, {0x3C9, 60}, {0x3C9, 63},
      {0x3C8, 255}, {0x3C9, 63},  {0x3C9, 62}, {0x3C9, 62}};
  // The last three values are ColourOf(101) = 63, ColourOf(102) = 63 - 1 = 62 and ColourOf(103) =
  // 63 - 3 / 2 = 62.
  EXPECT_EQ(User.PortWrites, expected);
}

TEST_F(PinwheelRunTest, SpeakerBitsOtherThanTheGateAreWrittenAsRead) {
  // Bit 0 is already clear in 0x32, so masking the gate must leave the value unchanged.
  Machine.SystemControl().Write(0x32);
  Run();
  EXPECT_EQ(Machine.SystemControl().Writes().back(), 0x32);
}

TEST_F(PinwheelRunTest, TwoByteKeyLeavesItsSecondByteWaiting) {
  // The zero byte alone ends the loop and is the one the program reads.
  User.Keys = {0x00, 0x3B};
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(Machine.Keys().Size(), 1u);
  EXPECT_EQ(Machine.Keys().Front(), 0x3B);
}

TEST_F(PinwheelRunTest, BreakAtTheInputStatusCheckLeavesTheFrameOnScreen) {
  User.ActAt = 4;
  User.Break = true;
  EXPECT_EQ(Run(), 255);
  EXPECT_EQ(Machine.VideoMode(), 0x13);
  // The break comes at the fourth check, after four frames and before any clean-up, so mode 13h
  // and the drawn points remain.
  EXPECT_EQ(Machine.Video(), ScreenAfter(4));
  EXPECT_NE(Machine.Video(), VideoMemory{});
  // Points 0, 3 and 6 step X by 1, 2 and 3, so four frames take them from 100 to 104, 108 and 112:
  // components 61, 59 and 57.
  EXPECT_EQ(Machine.Palette().Entry(255), (DacEntry{ColourOf(104), ColourOf(108), ColourOf(112)}));
}

}  // namespace
}  // namespace pinwheel
