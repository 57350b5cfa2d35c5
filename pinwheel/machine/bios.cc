/*
 * Emulates what the video BIOS leaves behind: the start-up data area, and a mode set's effects on
 * that area, video memory and the DAC.
 */
#include "pinwheel/machine/bios.h"

#include <stdexcept>
#include <string>

#include "pinwheel/machine/default_palette.h"

namespace pinwheel {
namespace {

void WriteDataWord(BiosDataArea& data, std::uint16_t offset, std::uint16_t value) {
  data[offset] = static_cast<std::uint8_t>(value & 0xFF);
  data[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

BiosDataArea StartUpBiosData() {
  BiosDataArea data{};
  WriteDataWord(data, CrtControllerPortOffset, ColourCrtControllerPort);
  data[VideoModeOffset] = TextMode;
  return data;
}

void SetVideoMode(std::uint8_t mode, BiosDataArea& data, VideoMemory& video, Dac& dac) {
  const bool keepMemory = (mode & 0x80) != 0;
  const std::uint8_t number = mode & 0x7F;
  // Checked before anything is written, so a refused mode leaves all state as it was.
  if (number != GraphicsMode && number != TextMode) {
    throw std::invalid_argument("video mode " + std::to_string(number) + " is not emulated");
  }
  data[VideoModeOffset] = number;
  if (number != GraphicsMode) return;
  // Mode 93h is 13h with bit 7 set: memory is kept, but the palette is still reloaded.
  if (!keepMemory) video.fill(0);
  dac.Load(DefaultPalette());
}

}  // namespace pinwheel
