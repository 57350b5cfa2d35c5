#pragma once

#include <array>
#include <cstdint>

namespace pinwheel {

// The 64 KB window of video memory at segment A000h. In mode 13h its first
// 64 000 bytes are the 320 x 200 pixels, row by row.
inline constexpr std::uint16_t VideoSegment = 0xA000;
inline constexpr int ScreenWidth = 320;
inline constexpr int ScreenHeight = 200;

using VideoMemory = std::array<std::uint8_t, 0x10000>;

}  // namespace pinwheel
