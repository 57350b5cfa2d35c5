/*
 * Cuts a byte stream into framed messages: a header is read line by line and judged as a whole,
 * then its content is left for the caller, read past, or searched for the next header. The methods
 * share one buffer, where Start to End holds the bytes read but not yet taken and Fill brings
 * more. Unread links the calls: Next sets it, Content or the byte iterator uses it up, and the
 * following Next reads past what is left. Once a fill brings nothing, Ended stays set and Fill
 * reads no more.
 */
#include "lsp/protocol/message_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace lsp {

namespace {

constexpr std::string_view LengthField = "Content-Length:";
// No field of the protocol's header comes near this.
constexpr std::size_t MaxHeaderLine = 4096;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // Sizes are compared first, as std::equal would otherwise read past the end of a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// A field's name: letters, digits and '-'.
bool IsToken(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// Digits only, and no more of them than a size holds.
std::optional<std::size_t> LengthOf(std::string_view value) {
  // Fifteen digits reach at most 999999999999999, which 64 bits hold easily, so the loop needs no
  // overflow check. "12" gives 1, then 1 * 10 + 2 = 12.
  if (value.empty() || value.size() > 15) return std::nullopt;
  std::size_t length = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  return length;
}

// The protocol's content is UTF-8; "utf8" is what older clients wrote.
bool IsUtf8ContentType(std::string_view value) {
  const std::size_t charset = value.find("charset=");
  if (charset == std::string_view::npos) return true;
  const std::string_view name = Trimmed(value.substr(charset + 8));
  return SameLetters(name, "utf-8") || SameLetters(name, "utf8");
}

}  // namespace

// message -> field { field } CRLF content    field -> name ':' value CRLF
Frame MessageReader::Next() {
  // Unread is zeroed before the skip, so the count is not used a second time if the skip fails.
  if (Unread > 0 && !TakeContent(std::exchange(Unread, 0), nullptr)) return {};
  std::optional<std::size_t> length;
  bool sound = true;
  bool anyField = false;
  std::string line;
  for (;;) {
    if (!ReadHeaderLine(line)) {
      if (Ended) return {};
      // A line longer than any field: no header, whatever it is.
      Start = LineStart + 1;
      // Without the step of one byte, an overlong line that itself begins with "Content-Length:"
      // would be found again and refused forever.
      FindNextMessage();
      return {Frame::Kind::BadHeader, 0};
    }
    if (line.empty()) {
      // Blank lines between messages are no header.
      if (!anyField) continue;
      break;
    }
    anyField = true;
    const std::size_t colon = line.find(':');
    // Both views point into line and hold only until the next ReadHeaderLine overwrites it. A line
    // without a colon gives an empty name, which IsToken refuses.
    const std::string_view name = colon == std::string::npos
                                      ? std::string_view()
                                      : Trimmed(std::string_view(line).substr(0, colon));
    const std::string_view value = colon == std::string::npos
                                       ? std::string_view()
                                       : Trimmed(std::string_view(line).substr(colon + 1));
    if (!IsToken(name)) {
      // Out of step with the client: go on at the next message's header.
      Start = LineStart + 1;
      // The rest of the refused line is searched too, as a header may follow garbage with no line
      // end between them.
      FindNextMessage();
      return {Frame::Kind::BadHeader, 0};
    }
    if (SameLetters(name, "Content-Length")) {
      length = LengthOf(value);
      // One bad length spoils the header even when a good one follows; of several good ones the
      // last counts.
      sound = sound && length.has_value();
    } else if (SameLetters(name, "Content-Type")) {
      sound = sound && IsUtf8ContentType(value);
    }
  }
  if (!sound || !length) {
    FindNextMessage();
    return {Frame::Kind::BadHeader, 0};
  }
  if (*length > MaxContent) {
    if (!TakeContent(*length, nullptr)) return {};
    return {Frame::Kind::TooLarge, *length};
  }
  Unread = *length;
  return {Frame::Kind::Message, *length};
}

std::optional<std::string> MessageReader::Content() {
  std::string content;
  if (!TakeContent(std::exchange(Unread, 0), &content)) return std::nullopt;
  return content;
}

char MessageReader::Current() {
  if (Start == End && !Fill()) return '\0';
  return Buffer[Start];
}

void MessageReader::Advance() {
  // Current comes first for each byte, as it fills an empty buffer. At the end of the input Start
  // stays and only the count falls.
  if (Start < End) ++Start;
  --Unread;
}

char ContentBytes::operator*() const {
  return Reader->Current();
}

ContentBytes& ContentBytes::operator++() {
  Reader->Advance();
  --Left;
  return *this;
}

bool MessageReader::ReadHeaderLine(std::string& line) {
  std::size_t scanned = Start;
  for (;;) {
    LineStart = Start;
    const char* end =
        static_cast<const char*>(std::memchr(Buffer.data() + scanned, '\n', End - scanned));
    if (end != nullptr) {
      std::size_t stop = static_cast<std::size_t>(end - Buffer.data());
      if (stop - Start > MaxHeaderLine) return false;
      const std::size_t next = stop + 1;
      if (stop > Start && Buffer[stop - 1] == '\r') --stop;
      line.assign(Buffer.data() + Start, stop - Start);
      Start = next;
      return true;
    }
    if (End - Start > MaxHeaderLine) return false;
    // Fill moves the unread bytes to the front, so the place to search from is kept as an offset;
    // bytes already searched are not searched again.
    const std::size_t offset = End - Start;
    if (!Fill()) return false;
    scanned = Start + offset;
  }
}

void MessageReader::FindNextMessage() {
  for (;;) {
    const std::string_view bytes(Buffer.data() + Start, End - Start);
    const std::size_t found = bytes.find(LengthField);
    if (found != std::string_view::npos) {
      Start += found;
      return;
    }
    // Keep what may be the beginning of the field.
    Start = End - std::min(End - Start, LengthField.size() - 1);
    // The field has 15 characters, so at most 14 bytes are kept: a buffer ending in "Content-Le"
    // can still be completed by this read.
    if (!Fill()) return;
  }
}

// Any index or pointer into the buffer taken before a call is stale after it. The buffer doubles
// only when unread bytes fill it, since a read without room would bring 0 and pass for the end.
bool MessageReader::Fill() {
  if (Ended) return false;
  if (Start > 0) {
    std::memmove(Buffer.data(), Buffer.data() + Start, End - Start);
    End -= Start;
    Start = 0;
  }
  if (End == Buffer.size()) Buffer.resize(Buffer.size() * 2);
  const std::size_t got = Input.Read(Buffer.data() + End, Buffer.size() - End);
  if (got == 0) {
    Ended = true;
    return false;
  }
  End += got;
  return true;
}

bool MessageReader::TakeContent(std::size_t count, std::string* content) {
  if (content != nullptr) content->reserve(count);
  for (;;) {
    const std::size_t taken = std::min(count, End - Start);
    if (content != nullptr) content->append(Buffer.data() + Start, taken);
    Start += taken;
    count -= taken;
    if (count == 0) return true;
    // The bytes at hand are used up here, so the channel's next byte is the content's next. With
    // 1000 of 100000 bytes at hand, the 99000 left exceed a buffer of 65536 and are read directly,
    // and no byte of the next header with them.
    if (content != nullptr && count > Buffer.size()) {
      // A large message goes straight into its content.
      const std::size_t before = content->size();
      content->resize(before + count);
      std::size_t filled = 0;
      while (filled < count) {
        const std::size_t got = Input.Read(content->data() + before + filled, count - filled);
        if (got == 0) {
          Ended = true;
          return false;
        }
        filled += got;
      }
      return true;
    }
    if (!Fill()) return false;
  }
}

}  // namespace lsp
