#ifndef PINWHEEL_MACHINE_BIOS_H
#define PINWHEEL_MACHINE_BIOS_H

#include <array>
#include <cstdint>

#include "pinwheel/machine/dac.h"
#include "pinwheel/machine/video_memory.h"

namespace pinwheel {

// Interrupt 10h, the video BIOS, and its mode set function in AH.
inline constexpr std::uint8_t VideoBiosVector = 0x10;
inline constexpr std::uint8_t SetVideoModeFunction = 0x00;

inline constexpr std::uint16_t BiosDataSegment = 0x0040;
inline constexpr std::uint16_t CrtControllerPortOffset = 0x63;
inline constexpr std::uint16_t VideoModeOffset = 0x49;
inline constexpr std::uint16_t ColourCrtControllerPort = 0x3D4;

inline constexpr std::uint8_t GraphicsMode = 0x13;
inline constexpr std::uint8_t TextMode = 0x03;

// The 256 bytes of the BIOS data area at 0040h:0000h.
using BiosDataArea = std::array<std::uint8_t, 0x100>;

// The data area as the BIOS leaves it after start-up on a colour VGA in
// text mode.
BiosDataArea StartUpBiosData();

// Interrupt 10h function 00h. Bit 7 of the mode keeps video memory as it is.
// Mode 13h clears the video memory and loads the default palette.
void SetVideoMode(std::uint8_t mode, BiosDataArea& data, VideoMemory& video, Dac& dac);

}  // namespace pinwheel

#endif
