#ifndef PINWHEEL_MACHINE_DOS_H
#define PINWHEEL_MACHINE_DOS_H

#include <cstdint>

namespace pinwheel {

// The DOS services of interrupt 21h that the program uses, by their number
// in AH.
inline constexpr std::uint8_t DosVector = 0x21;
inline constexpr std::uint8_t ReadWithoutEchoFunction = 0x07;
inline constexpr std::uint8_t InputStatusFunction = 0x0B;
inline constexpr std::uint8_t TerminateFunction = 0x4C;

// The input status check's answers in AL.
inline constexpr std::uint8_t NoCharacterWaiting = 0x00;
inline constexpr std::uint8_t CharacterWaiting = 0xFF;

// The exit code of a program that DOS ends on Ctrl-C or Ctrl-Break.
inline constexpr std::uint8_t BreakExitCode = 255;

}  // namespace pinwheel

#endif
