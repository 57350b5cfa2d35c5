#include "effect/pinwheel_run.h"

#include "effect/draw_all.h"
#include "effect/init_points.h"
#include "effect/set_dac_color.h"
#include "effect/step_frame.h"

namespace pinwheel {
namespace {

constexpr std::uint16_t SpeakerControlPort = 0x61;
constexpr std::uint8_t SpeakerTimerGate = 0x01;
constexpr std::uint8_t VideoBios = 0x10;
constexpr std::uint8_t Dos = 0x21;

void SilenceSpeaker(Pc& machine) {
  const std::uint8_t value = machine.In(SpeakerControlPort);
  machine.Out(SpeakerControlPort, value & ~SpeakerTimerGate);
}

void SetMode(Pc& machine, std::uint8_t mode) {
  Registers registers{.Ah = 0x00, .Al = mode};
  machine.Interrupt(VideoBios, registers);
}

bool CharacterWaiting(Pc& machine) {
  Registers registers{.Ah = 0x0B};
  machine.Interrupt(Dos, registers);
  return registers.Al != 0x00 && registers.Al != 0x01;
}

void ReadCharacterWithoutEcho(Pc& machine) {
  Registers registers{.Ah = 0x07};
  machine.Interrupt(Dos, registers);
}

void Terminate(Pc& machine, std::uint8_t exitCode) {
  Registers registers{.Ah = 0x4C, .Al = exitCode};
  machine.Interrupt(Dos, registers);
}

}  // namespace

void RunPinwheel(Pc& machine) {
  const Vga vga = ConnectVga(machine);
  SilenceSpeaker(machine);
  SetDacColor(machine, 255, 60, 60, 63);
  Points points;
  InitPoints(points);
  SetMode(machine, 0x13);
  DrawAll(vga, points);
  do {
    StepFrame(vga, points);
  } while (!CharacterWaiting(machine));
  ReadCharacterWithoutEcho(machine);
  DrawAll(vga, points);
  SetMode(machine, 0x03);
  Terminate(machine, 0);
}

}  // namespace pinwheel
