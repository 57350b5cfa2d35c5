/*
 * Checks the emulated PC through what a program or a host can reach: ports, memory, interrupts,
 * the key queue and listeners. Time comes from a virtual clock, so waits cost no real time and
 * tick counts can be compared exactly. GoogleTest builds a new fixture for each test, so no mode,
 * palette or queued key carries over. Interrupt calls go in as AH and AL, and the answer is read
 * back from AL.
 */
#include "pinwheel/machine/pc.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "pinwheel/machine/crt_timing.h"
#include "pinwheel/machine/default_palette.h"
#include "pinwheel/machine/virtual_clock.h"

namespace pinwheel {
namespace {

class PcTest : public testing::Test {
 protected:
  std::uint8_t Call(std::uint8_t vector, std::uint8_t ah, std::uint8_t al = 0) {
    Registers registers{ah, al};
    Machine.Interrupt(vector, registers);
    return registers.Al;
  }
  std::uint8_t InputStatus() { return Call(0x21, 0x0B); }

  // Must stay above Machine: members are built in order of declaration, and Pc takes a reference
  // to this clock.
  VirtualClock Clock;
  Pc Machine{Clock};
};

TEST_F(PcTest, BiosDataHoldsTheColourCrtControllerAndTheMode) {
  EXPECT_EQ(Machine.ReadWord(0x0040, 0x0063), 0x3D4);
  // The same word by another address: 0x0040 * 16 + 0x0063 = 0x0463.
  EXPECT_EQ(Machine.ReadWord(0x0000, 0x0463), 0x3D4);
  EXPECT_EQ(Machine.VideoMode(), 0x03);
}

TEST_F(PcTest, Mode13hClearsVideoMemoryAndLoadsTheDefaultPalette) {
  // The last byte of the 64 KB window, beyond the 64 000 visible pixels, so a clear of the visible
  // part alone would fail.
  Machine.WriteByte(0xA000, 0xFFFF, 7);
  Machine.Out(0x3C8, 1);
  // One component of three: the mode set finds a DAC write half done and must still load every
  // entry in its place.
  Machine.Out(0x3C9, 5);
  Call(0x10, 0x00, 0x13);
  EXPECT_EQ(Machine.VideoMode(), 0x13);
  EXPECT_EQ(Machine.ReadByte(0xA000, 0xFFFF), 0);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(Machine.Palette().Entry(static_cast<std::uint8_t>(i)), DefaultPalette()[i]);
  }
}

TEST_F(PcTest, ModeWithBitSevenKeepsVideoMemory) {
  Machine.WriteByte(0xA000, 100, 255);
  // 0x93 is 0x13 with bit 7 set. The bit asks for memory to be kept and does not show in the
  // stored mode.
  Call(0x10, 0x00, 0x93);
  EXPECT_EQ(Machine.VideoMode(), 0x13);
  EXPECT_EQ(Machine.ReadByte(0xA000, 100), 255);
}

TEST_F(PcTest, Mode03hReturnsToTextWithoutTouchingTheGraphicsWindow) {
  Call(0x10, 0x00, 0x13);
  Machine.WriteByte(0xA000, 5, 255);
  Call(0x10, 0x00, 0x03);
  EXPECT_EQ(Machine.VideoMode(), 0x03);
  EXPECT_EQ(Machine.ReadByte(0xA000, 5), 255);
}

TEST_F(PcTest, VideoSegmentAddressesTheWholeWindowAndNothingElseIsEmulated) {
  Machine.WriteByte(0xA000, 0xFFFF, 1);
  EXPECT_EQ(Machine.Video()[0xFFFF], 1);
  // 0xAFFF * 16 + 0x000F = 0xAFFFF, which is also A000:FFFF.
  EXPECT_EQ(Machine.ReadByte(0xAFFF, 0x000F), 1);
  EXPECT_THROW(Machine.ReadByte(0xB800, 0), std::out_of_range);
  Registers registers{0x02, 0};
  EXPECT_THROW(Machine.Interrupt(0x21, registers), std::invalid_argument);
}

TEST_F(PcTest, SystemControlPortReadsItsStateAndKeepsWhatIsWritten) {
  Machine.SystemControl().Write(0xA7);
  EXPECT_EQ(Machine.In(0x61), 0xA7);
  Machine.Out(0x61, 0xA6);
  EXPECT_EQ(Machine.In(0x61), 0xA6);
  // The value given at start-up is not in the list, since the constructor of the port sets it
  // without a write.
  EXPECT_EQ(Machine.SystemControl().Writes(), (std::vector<std::uint8_t>{0xA7, 0xA6}));
}

TEST_F(PcTest, DacIsWrittenThroughItsPorts) {
  Machine.Out(0x3C8, 255);
  for (std::uint8_t component : std::to_array<std::uint8_t>({60, 61, 63}))
    Machine.Out(0x3C9, component);
  EXPECT_EQ(Machine.Palette().Entry(255), (DacEntry{60, 61, 63}));
}

TEST_F(PcTest, PollingTheStatusPortLetsTimePassToEachChange) {
  // The first read answers for tick 0. The second would find nothing new, so it is expected to
  // come back at the next change, where blanking begins.
  EXPECT_EQ(Machine.In(0x3DA), 0x00);
  EXPECT_EQ(Machine.In(0x3DA), 0x01);
  EXPECT_EQ(Machine.Now(), ShownDotsPerLine);
  EXPECT_EQ(Machine.In(0x3DA), 0x00);
  EXPECT_EQ(Machine.Now(), DotsPerLine);
  // Ends only because polling moves the clock; it stops at the very tick where the sync starts.
  while ((Machine.In(0x3DA) & 0x08) == 0) {
  }
  EXPECT_EQ(Machine.Now(), VerticalSyncFirstLine * DotsPerLine);
}

TEST_F(PcTest, ListenersSeeEveryVerticalRetraceOnce) {
  struct RetraceCounter : PcListener {
    std::vector<Ticks> Times;
    void OnVerticalRetrace(Pc& machine) override { Times.push_back(machine.Now()); }
  } counter;
  Machine.AddListener(counter);
  // One long jump must still halt at each retrace: the listener notes Now() there, not the target.
  Machine.PassTime(3 * TicksPerFrame);
  const Ticks first = VerticalSyncFirstLine * DotsPerLine;
  EXPECT_EQ(counter.Times,
            (std::vector<Ticks>{first, first + TicksPerFrame, first + 2 * TicksPerFrame}));
}

TEST_F(PcTest, InputStatusAndReadWithoutEchoWorkOnTheKeyQueue) {
  EXPECT_EQ(InputStatus(), 0x00);
  Machine.Keys().PushKey('x');
  EXPECT_EQ(InputStatus(), 0xFF);
  EXPECT_EQ(Call(0x21, 0x07), 'x');
  EXPECT_EQ(InputStatus(), 0x00);
}

TEST_F(PcTest, TwoByteKeyIsReadOneByteAtATime) {
  Machine.Keys().PushExtendedKey(0x3B);
  // The 00h comes first and the scan code is still waiting, so the status between the two reads is
  // FFh.
  EXPECT_EQ(Call(0x21, 0x07), 0x00);
  EXPECT_EQ(InputStatus(), 0xFF);
  EXPECT_EQ(Call(0x21, 0x07), 0x3B);
}

TEST_F(PcTest, ReadWithoutEchoWaitsForAKeyTypedAtARetrace) {
  struct TypistAtSecondRetrace : PcListener {
    int Retraces = 0;
    void OnVerticalRetrace(Pc& machine) override {
      if (++Retraces == 2) machine.Keys().PushKey('k');
    }
  } typist;
  Machine.AddListener(typist);
  // The queue is empty, so the call has to let time pass itself; the key arrives only from the
  // listener at the second retrace.
  EXPECT_EQ(Call(0x21, 0x07), 'k');
  EXPECT_EQ(typist.Retraces, 2);
}

TEST_F(PcTest, ExecuteGivesTheExitCodeOfTerminationOrBreak) {
  EXPECT_EQ(Machine.Execute([](Pc&) {}), 0);
  EXPECT_EQ(Machine.Execute([](Pc& pc) {
    Registers registers{0x4C, 3};
    pc.Interrupt(0x21, registers);
    // Reached only if the terminate call comes back to the program, which it must not do.
    ADD_FAILURE() << "terminate returned";
  }),
            3);
  bool statusAnswered = false;
  // With a key waiting the status check would have an answer to give, yet the break must end the
  // program first.
  Machine.Keys().PushKey('a');
  Machine.Keys().RequestBreak();
  EXPECT_EQ(Machine.Execute([&](Pc& pc) {
    Registers registers{0x0B, 0};
    pc.Interrupt(0x21, registers);
    statusAnswered = true;
  }),
            255);
  EXPECT_FALSE(statusAnswered);
}

}  // namespace
}  // namespace pinwheel
