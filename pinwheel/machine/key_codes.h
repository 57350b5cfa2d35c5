/*
 * Names the byte values that keyboard reads give. A key with a character gives that one byte; a
 * key without one gives 00h and then its scan code, so a scan code has its meaning only after the
 * 00h. By itself the same value is a character: 47h is Home after 00h, but otherwise the letter G.
 */
#ifndef PINWHEEL_MACHINE_KEY_CODES_H
#define PINWHEEL_MACHINE_KEY_CODES_H

#include <cstdint>

namespace pinwheel {

// The characters DOS reads for keys that have one.
inline constexpr std::uint8_t BackspaceKey = 0x08;
inline constexpr std::uint8_t EnterKey = 0x0D;
inline constexpr std::uint8_t EscapeKey = 0x1B;

// The scan codes of keys without a character, which DOS reads after a 00h.
inline constexpr std::uint8_t F1ScanCode = 0x3B;
inline constexpr std::uint8_t F2ScanCode = 0x3C;
inline constexpr std::uint8_t F3ScanCode = 0x3D;
inline constexpr std::uint8_t F4ScanCode = 0x3E;
inline constexpr std::uint8_t F5ScanCode = 0x3F;
inline constexpr std::uint8_t F6ScanCode = 0x40;
inline constexpr std::uint8_t F7ScanCode = 0x41;
inline constexpr std::uint8_t F8ScanCode = 0x42;
inline constexpr std::uint8_t F9ScanCode = 0x43;
inline constexpr std::uint8_t F10ScanCode = 0x44;
// F11 and F12 do not continue the run of F1 to F10, which ends at 44h, so arithmetic from F1 does
// not reach them.
inline constexpr std::uint8_t F11ScanCode = 0x85;
inline constexpr std::uint8_t F12ScanCode = 0x86;
inline constexpr std::uint8_t HomeScanCode = 0x47;
inline constexpr std::uint8_t UpScanCode = 0x48;
inline constexpr std::uint8_t PageUpScanCode = 0x49;
inline constexpr std::uint8_t LeftScanCode = 0x4B;
inline constexpr std::uint8_t RightScanCode = 0x4D;
inline constexpr std::uint8_t EndScanCode = 0x4F;
inline constexpr std::uint8_t DownScanCode = 0x50;
inline constexpr std::uint8_t PageDownScanCode = 0x51;
inline constexpr std::uint8_t InsertScanCode = 0x52;
inline constexpr std::uint8_t DeleteScanCode = 0x53;

}  // namespace pinwheel

#endif
