#ifndef PINWHEEL_DISPLAY_TERMINAL_KEYS_H
#define PINWHEEL_DISPLAY_TERMINAL_KEYS_H

#include <string_view>

#include "pinwheel/machine/key_queue.h"

namespace pinwheel {

// Turns what a terminal in raw mode sends for the keys typed into the codes
// DOS would read: characters as they are, cursor and function keys as 00h
// and their scan code, Ctrl-C as a break.
void DecodeTerminalKeys(std::string_view input, KeyQueue& keys);

}  // namespace pinwheel

#endif
