/*
 * Rewrites text so that a terminal displays control characters instead of obeying them. Code page
 * 850 text is converted whole in one call, while UTF-8 may arrive in pieces, with an unfinished
 * tail kept in Waiting from one Show to the next until Finish. Both ways end in AppendShown, which
 * writes either UTF-8 or the ASCII fallback.
 */
#include "text/terminal_text.h"

#include "common/utf8.h"
#include "text/ascii_fallback.h"
#include "text/code_page_850.h"

namespace glosa {

namespace {

// The pictures stand in the order of the control codes, so adding the code finds its picture: ESC,
// 0x1B, gives U+241B. DEL is out of that row and has its own constant.
constexpr char32_t ControlPictures = U'\u2400';
constexpr char32_t DeletePicture = U'\u2421';
constexpr char32_t Replacement = U'\uFFFD';
constexpr std::size_t LongestSequence = 4;

void AppendShown(std::string& shown, char32_t character, bool utf8Terminal) {
  if (utf8Terminal) {
    common::AppendUtf8(shown, character);
  } else {
    shown += AsciiFallback(character);
  }
}

bool IsC1Control(char32_t character) {
  return character >= 0x80 && character < 0xA0;
}

char32_t Utf8Shown(char32_t character) {
  if (character < 0x20) return ControlPictures + character;
  if (character == 0x7F) return DeletePicture;
  if (IsC1Control(character)) return Replacement;
  return character;
}

// A CR or a sequence cut short at the end may be whole with the next piece.
bool MayGoOn(std::string_view rest, const common::Utf8Character& character) {
  // The rest must not be empty, as its first byte is read. E2 82 waits, since E2 announces three
  // bytes and only two are there.
  if (rest == "\r") return true;
  return character.Length == 0 && rest.size() < LongestSequence &&
         common::Utf8SequenceLength(static_cast<unsigned char>(rest[0])) > rest.size();
}

}  // namespace

std::string Cp850ForTerminal(std::string_view cp850, bool utf8Terminal) {
  std::string shown;
  shown.reserve(cp850.size());
  for (std::size_t at = 0; at < cp850.size(); ++at) {
    const char byte = cp850[at];
    // A CR as the last byte counts as a lone one and becomes ♪, so a CR LF pair must not be split
    // between two calls.
    if (byte == '\n' || (byte == '\r' && at + 1 < cp850.size() && cp850[at + 1] == '\n')) {
      shown += byte;
    } else {
      AppendShown(shown, Cp850ScreenGlyph(static_cast<unsigned char>(byte)), utf8Terminal);
    }
  }
  return shown;
}

std::string Utf8ForTerminal::Show(std::string_view bytes) {
  Waiting.append(bytes);
  std::string shown;
  std::string_view rest = Waiting;
  while (!rest.empty()) {
    if (rest[0] == '\n' || rest.starts_with("\r\n")) {
      const std::size_t end = rest[0] == '\n' ? 1 : 2;
      shown.append(rest.substr(0, end));
      rest.remove_prefix(end);
      continue;
    }
    const common::Utf8Character character = common::DecodeUtf8(rest);
    if (MayGoOn(rest, character)) break;
    Append(shown, character.Length == 0 ? Replacement : character.CodePoint);
    // A byte that cannot be decoded is dropped alone, so the loop always advances and decoding
    // resumes at the very next byte.
    rest.remove_prefix(character.Length == 0 ? 1 : character.Length);
  }
  // The rest is a view into Waiting, so the tail is copied before Waiting is replaced.
  Waiting = std::string(rest);
  return shown;
}

std::string Utf8ForTerminal::Finish() {
  std::string shown;
  // Nothing can complete the tail now: a held CR becomes ␍, and E2 82 becomes two replacements.
  for (std::string_view rest = Waiting; !rest.empty();) {
    const common::Utf8Character character = common::DecodeUtf8(rest);
    Append(shown, character.Length == 0 ? Replacement : character.CodePoint);
    rest.remove_prefix(character.Length == 0 ? 1 : character.Length);
  }
  Waiting.clear();
  return shown;
}

void Utf8ForTerminal::Append(std::string& shown, char32_t character) const {
  AppendShown(shown, Utf8Shown(character), Utf8Terminal);
}

}  // namespace glosa
