#include "glosahelp/caller_buffer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/utf8.h"
#include "text/code_page_850.h"

namespace glosahelp {
namespace {

// Fills the buffer a whole character at a time, keeping a byte for the NUL.
class Filler {
 public:
  Filler(char* buffer, std::size_t room) : Buffer(buffer), Room(room) {}

  void Add(std::string_view character) {
    Total += character.size();
    if (Full || Buffer == nullptr || Room == 0) return;
    if (Written + character.size() >= Room) {
      Full = true;
      return;
    }
    std::memcpy(Buffer + Written, character.data(), character.size());
    Written += character.size();
  }

  std::size_t End() {
    if (Buffer != nullptr && Room != 0) Buffer[Written] = '\0';
    return Total;
  }

 private:
  char* Buffer;
  std::size_t Room;
  std::size_t Written = 0;
  std::size_t Total = 0;
  bool Full = false;
};

}  // namespace

void WriteMessage(char* buffer, std::size_t room, std::string_view message) {
  Filler filler(buffer, room);
  while (!message.empty()) {
    // A byte that begins no sequence goes alone, as the message has it.
    const std::size_t length =
        std::max<std::size_t>(common::DecodeUtf8(message).Length, std::size_t{1});
    filler.Add(message.substr(0, length));
    message.remove_prefix(length);
  }
  filler.End();
}

std::size_t Cp850IntoUtf8(std::string_view cp850, char* buffer, std::size_t room) {
  Filler filler(buffer, room);
  std::string character;
  for (char byte : cp850) {
    character.clear();
    common::AppendUtf8(character, glosa::Cp850CodePoint(static_cast<unsigned char>(byte)));
    filler.Add(character);
  }
  return filler.End();
}

}  // namespace glosahelp
