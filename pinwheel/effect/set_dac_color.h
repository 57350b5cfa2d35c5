#pragma once

#include <cstdint>

#include "machine/pc.h"

namespace pinwheel {

inline constexpr std::uint16_t DacWriteIndexPort = 0x3C8;
inline constexpr std::uint16_t DacDataPort = 0x3C9;

void SetDacColor(Pc& machine, std::uint8_t index, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

}  // namespace pinwheel
