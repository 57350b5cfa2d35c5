#ifndef GLOSAHELP_CALLER_BUFFER_H
#define GLOSAHELP_CALLER_BUFFER_H

#include <cstddef>
#include <string_view>

// Texts handed to the program in a buffer of its own: UTF-8, the characters
// that fit whole and a NUL, never more than the room it gave.
namespace glosahelp {

// A message in UTF-8; nothing at all when there is no room.
void WriteMessage(char* buffer, std::size_t room, std::string_view message);

// Code page 850 bytes converted; the size of the whole conversion, without
// its NUL, whatever fitted.
std::size_t Cp850IntoUtf8(std::string_view cp850, char* buffer, std::size_t room);

}  // namespace glosahelp

#endif
