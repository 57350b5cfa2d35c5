/*
 * Runs the effect as a DOS program would, reaching the machine through ports, interrupts and video
 * memory. Set-up leads to a loop of frames that ends when a character waits; the clean-up then
 * consumes it, erases the points and restores text mode.
 */
#include "pinwheel/effect/pinwheel_run.h"

#include "pinwheel/effect/draw_all.h"
#include "pinwheel/effect/init_points.h"
#include "pinwheel/effect/set_dac_color.h"
#include "pinwheel/effect/step_frame.h"
#include "pinwheel/machine/bios.h"
#include "pinwheel/machine/dos.h"
#include "pinwheel/machine/system_control_port.h"

namespace pinwheel {
namespace {

// Any answer of the input status check but 00h and 01h means a character is
// waiting.
constexpr std::uint8_t AlsoNoCharacterWaiting = 0x01;

void SilenceSpeaker(Pc& machine) {
  const std::uint8_t value = machine.In(SystemControlPort::Port);
  // Clears the gate bit alone and writes the others back as read: 0xFF becomes 0xFE.
  machine.Out(SystemControlPort::Port, value & ~SystemControlPort::TimerGateBit);
}

void SetMode(Pc& machine, std::uint8_t mode) {
  Registers registers{.Ah = SetVideoModeFunction, .Al = mode};
  machine.Interrupt(VideoBiosVector, registers);
}

bool CharacterIsWaiting(Pc& machine) {
  Registers registers{.Ah = InputStatusFunction};
  machine.Interrupt(DosVector, registers);
  return registers.Al != NoCharacterWaiting && registers.Al != AlsoNoCharacterWaiting;
}

void ReadCharacterWithoutEcho(Pc& machine) {
  Registers registers{.Ah = ReadWithoutEchoFunction};
  machine.Interrupt(DosVector, registers);
}

void Terminate(Pc& machine, std::uint8_t exitCode) {
  Registers registers{.Ah = TerminateFunction, .Al = exitCode};
  machine.Interrupt(DosVector, registers);
}

}  // namespace

void RunPinwheel(Pc& machine) {
  const Vga vga = ConnectVga(machine);
  SilenceSpeaker(machine);
  SetDacColor(machine, DrawColourIndex, 60, 60, 63);
  Points points;
  InitPoints(points);
  SetMode(machine, GraphicsMode);
  DrawAll(vga, points);
  // At least one frame runs before the first check. A break seen during the check ends the program
  // there, skipping the clean-up below.
  do {
    StepFrame(vga, points);
  } while (!CharacterIsWaiting(machine));
  // Reads one byte only, so a two-byte key leaves its second byte in the queue.
  ReadCharacterWithoutEcho(machine);
  DrawAll(vga, points);
  SetMode(machine, TextMode);
  Terminate(machine, 0);
}

}  // namespace pinwheel
