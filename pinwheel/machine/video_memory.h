#ifndef PINWHEEL_MACHINE_VIDEO_MEMORY_H
#define PINWHEEL_MACHINE_VIDEO_MEMORY_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace pinwheel {

// The 64 KB window of video memory at segment A000h. In mode 13h its first
// 64 000 bytes are the 320 x 200 pixels, row by row.
inline constexpr std::uint16_t VideoSegment = 0xA000;
inline constexpr std::size_t VideoWindowSize = 0x10000;
inline constexpr int ScreenWidth = 320;
inline constexpr int ScreenHeight = 200;
inline constexpr int ScreenPixels = ScreenWidth * ScreenHeight;

using VideoMemory = std::array<std::uint8_t, VideoWindowSize>;

}  // namespace pinwheel

#endif
