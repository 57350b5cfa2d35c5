#ifndef PINWHEEL_MACHINE_PC_H
#define PINWHEEL_MACHINE_PC_H

#include <cstdint>
#include <functional>
#include <vector>

#include "pinwheel/machine/bios.h"
#include "pinwheel/machine/clock.h"
#include "pinwheel/machine/dac.h"
#include "pinwheel/machine/input_status.h"
#include "pinwheel/machine/key_queue.h"
#include "pinwheel/machine/system_control_port.h"
#include "pinwheel/machine/video_memory.h"

namespace pinwheel {

class Pc;

// The part of the register set that the emulated interrupt services read
// and answer in.
struct Registers {
  std::uint8_t Ah = 0;
  std::uint8_t Al = 0;
};

// What the host attaches to the emulated PC: a display, a capture, a frame
// limit. Every hook runs on the program's thread.
class PcListener {
 public:
  virtual ~PcListener() = default;
  // The display has just entered its vertical sync.
  virtual void OnVerticalRetrace(Pc&) {}
  // DOS was asked for the standard input status and is about to answer.
  virtual void OnInputStatusCheck(Pc&) {}
  virtual void OnVideoWrite(const Pc&, std::uint16_t /*offset*/) {}
  virtual void OnPortWrite(const Pc&, std::uint16_t /*port*/, std::uint8_t /*value*/) {}
};

// A PC with a colour VGA, a keyboard and DOS, as seen by one real-mode
// program: ports, memory, and the BIOS and DOS interrupt services.
class Pc {
 public:
  static constexpr std::uint16_t InputStatusPort = ColourCrtControllerPort + InputStatusPortOffset;
  static constexpr std::uint8_t StartUpSystemControl = 0x30;

  explicit Pc(Clock& clock);

  std::uint8_t In(std::uint16_t port);
  void Out(std::uint16_t port, std::uint8_t value);
  std::uint8_t ReadByte(std::uint16_t segment, std::uint16_t offset) const;
  std::uint16_t ReadWord(std::uint16_t segment, std::uint16_t offset) const;
  void WriteByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);
  // Interrupt 10h function 00h; interrupt 21h functions 07h, 0Bh and 4Ch.
  void Interrupt(std::uint8_t vector, Registers& registers);

  // Runs a program to its end and gives its exit code: the one it passes to
  // DOS, 0 when it just returns, 255 when a break ends it.
  int Execute(const std::function<void(Pc&)>& program);

  void AddListener(PcListener& listener) { Listeners.push_back(&listener); }
  KeyQueue& Keys() { return TypeAhead; }
  SystemControlPort& SystemControl() { return PortB; }
  const VideoMemory& Video() const { return VideoRam; }
  const Dac& Palette() const { return Ramdac; }
  std::uint8_t VideoMode() const { return BiosData[VideoModeOffset]; }
  Ticks Now() const { return Time.Now(); }

  // Lets emulated time pass, telling the listeners of every vertical
  // retrace on the way.
  void PassTime(Ticks target);

 private:
  struct StatusRead {
    Ticks Time;
    std::uint8_t Value;
  };

  std::uint8_t ReadInputStatus();
  void VideoBios(Registers& registers);
  void DosServices(Registers& registers);
  std::uint8_t DosInputStatus();
  std::uint8_t DosReadWithoutEcho();

  Clock& Time;
  std::vector<PcListener*> Listeners;
  VideoMemory VideoRam{};
  BiosDataArea BiosData;
  Dac Ramdac;
  KeyQueue TypeAhead;
  SystemControlPort PortB{StartUpSystemControl};
  StatusRead LastStatusRead{~Ticks{0}, 0};
};

}  // namespace pinwheel

#endif
