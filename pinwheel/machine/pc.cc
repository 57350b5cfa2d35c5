/*
 * Emulates the parts of a PC that the program touches: ports, two memory windows and the
 * interrupts of the video BIOS and DOS. The clock is advanced here only by PassTime, when the
 * program repeats a status read that would give the same value or waits for a key. Listeners hear
 * of port writes, video writes, input status checks and the retraces that pass. Ending the program
 * throws through it to Execute, which returns the exit code.
 */
#include "pinwheel/machine/pc.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <tuple>

#include "pinwheel/machine/crt_timing.h"
#include "pinwheel/machine/dos.h"

namespace pinwheel {
namespace {

// Ports that nothing here answers read as all ones.
constexpr std::uint8_t FloatingBus = 0xFF;

constexpr std::uint32_t BiosDataStart = BiosDataSegment * 16;
constexpr std::uint32_t VideoStart = VideoSegment * 16;

// Thrown through the program when DOS ends it.
struct ProgramTermination {
  int ExitCode;
};

std::string Hex(unsigned value) {
  // A 16-bit value needs six of these: four digits, the h and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "%02Xh", value);
  return text;
}

struct MemoryLocation {
  bool InVideo;
  std::uint32_t Index;
};

// Only the BIOS data area and the video memory window are emulated.
MemoryLocation Locate(std::uint16_t segment, std::uint16_t offset) {
  // Segments count in units of 16 bytes, and the sum wraps at 1 MB: FFFFh:0410h is 100400h, which
  // becomes 400h, the start of the BIOS data area.
  const std::uint32_t address = (std::uint32_t{segment} * 16 + offset) & 0xFFFFF;
  if (address >= VideoStart && address < VideoStart + std::tuple_size_v<VideoMemory>) {
    return {true, address - VideoStart};
  }
  if (address >= BiosDataStart && address < BiosDataStart + std::tuple_size_v<BiosDataArea>) {
    return {false, address - BiosDataStart};
  }
  throw std::out_of_range("no memory is emulated at " + Hex(segment) + ":" + Hex(offset));
}

[[noreturn]] void NotEmulated(std::uint8_t vector, std::uint8_t function) {
  throw std::invalid_argument("interrupt " + Hex(vector) + " function " + Hex(function) +
                              " is not emulated");
}

}  // namespace

Pc::Pc(Clock& clock) : Time(clock), BiosData(StartUpBiosData()) {}

std::uint8_t Pc::In(std::uint16_t port) {
  if (port == InputStatusPort) return ReadInputStatus();
  if (port == SystemControlPort::Port) return PortB.Read();
  return FloatingBus;
}

void Pc::Out(std::uint16_t port, std::uint8_t value) {
  // Listeners are told before the write takes effect, so one that looks at the DAC still sees the
  // old colour.
  for (PcListener* listener : Listeners) listener->OnPortWrite(*this, port, value);
  if (port == SystemControlPort::Port) PortB.Write(value);
  if (port == DacWriteIndexPort) Ramdac.WriteIndex(value);
  if (port == DacDataPort) Ramdac.WriteData(value);
}

// A program polls the register for a change; a second read at the same
// instant that would give the same value lets time pass to the next change,
// so a polling loop makes one pass per change instead of spinning.
std::uint8_t Pc::ReadInputStatus() {
  std::uint8_t status = InputStatusAt(Now());
  if (LastStatusRead.Time == Now() && LastStatusRead.Value == status) {
    PassTime(NextInputStatusChange(Now()));
    status = InputStatusAt(Now());
  }
  LastStatusRead = {Now(), status};
  return status;
}

void Pc::PassTime(Ticks target) {
  // Stops at each retrace start on the way, the target included, so that listeners are called with
  // the clock at the retrace itself.
  for (Ticks retrace = NextVerticalRetraceStart(Now()); retrace <= target;
       retrace = NextVerticalRetraceStart(retrace)) {
    Time.AdvanceTo(retrace);
    for (PcListener* listener : Listeners) listener->OnVerticalRetrace(*this);
  }
  Time.AdvanceTo(target);
}

std::uint8_t Pc::ReadByte(std::uint16_t segment, std::uint16_t offset) const {
  const MemoryLocation location = Locate(segment, offset);
  return location.InVideo ? VideoRam[location.Index] : BiosData[location.Index];
}

std::uint16_t Pc::ReadWord(std::uint16_t segment, std::uint16_t offset) const {
  // The offset wraps within the segment: the byte after FFFFh is at 0000h.
  const auto high = static_cast<std::uint16_t>(offset + 1);
  return static_cast<std::uint16_t>(ReadByte(segment, offset) | ReadByte(segment, high) << 8);
}

void Pc::WriteByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  const MemoryLocation location = Locate(segment, offset);
  if (!location.InVideo) {
    BiosData[location.Index] = value;
    return;
  }
  VideoRam[location.Index] = value;
  const auto videoOffset = static_cast<std::uint16_t>(location.Index);
  // Unlike port writes, these are reported once the new byte is in memory; writes to the BIOS data
  // are not reported.
  for (PcListener* listener : Listeners) listener->OnVideoWrite(*this, videoOffset);
}

void Pc::Interrupt(std::uint8_t vector, Registers& registers) {
  if (vector == VideoBiosVector) return VideoBios(registers);
  if (vector == DosVector) return DosServices(registers);
  NotEmulated(vector, registers.Ah);
}

void Pc::VideoBios(Registers& registers) {
  if (registers.Ah != SetVideoModeFunction) NotEmulated(VideoBiosVector, registers.Ah);
  SetVideoMode(registers.Al, BiosData, VideoRam, Ramdac);
}

void Pc::DosServices(Registers& registers) {
  switch (registers.Ah) {
    case InputStatusFunction:
      registers.Al = DosInputStatus();
      return;
    case ReadWithoutEchoFunction:
      registers.Al = DosReadWithoutEcho();
      return;
    case TerminateFunction:
      throw ProgramTermination{registers.Al};
    default:
      NotEmulated(DosVector, registers.Ah);
  }
}

// DOS looks for Ctrl-C and Ctrl-Break while it checks the input status, and
// ends the program when it finds one.
std::uint8_t Pc::DosInputStatus() {
  // Listeners run first, so a key or break request that arrives during the call counts in this
  // same check.
  for (PcListener* listener : Listeners) listener->OnInputStatusCheck(*this);
  // A break request ends the program even when keys are waiting.
  if (TypeAhead.TakeBreakRequest()) throw ProgramTermination{BreakExitCode};
  return TypeAhead.Empty() ? NoCharacterWaiting : CharacterWaiting;
}

// While the queue is empty, time passes one retrace at a time, and the wait ends only when
// something run meanwhile, such as a listener, queues a key. Break requests are not looked at
// here.
std::uint8_t Pc::DosReadWithoutEcho() {
  while (TypeAhead.Empty()) PassTime(NextVerticalRetraceStart(Now()));
  return TypeAhead.Pop();
}

int Pc::Execute(const std::function<void(Pc&)>& program) {
  try {
    program(*this);
  } catch (const ProgramTermination& termination) {
    // Other exceptions, such as those for hardware that is not emulated, pass on to the caller.
    return termination.ExitCode;
  }
  // A program that simply returns counts as exit code 0.
  return 0;
}

}  // namespace pinwheel
