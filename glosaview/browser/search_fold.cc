/*
 * Folds code page 850 bytes through a 256-entry table filled once, so a text costs one lookup a
 * byte. Typed Unicode goes another way: each character is folded first, then looked up in the code
 * page, and the bytes found pass through the same table. A key and a text folded apart can
 * therefore be compared byte by byte.
 */
#include "glosaview/browser/search_fold.h"

#include <array>

#include "common/utf8.h"
#include "glosa/helpfile/help_format.h"
#include "text/code_page_850.h"

namespace glosaview {
namespace {

// Capitals that have no base letter but a small one in the code page.
char32_t SmallLetter(char32_t character) {
  if (character >= 'A' && character <= 'Z') return character - 'A' + 'a';
  if (character == U'Æ') return U'æ';
  if (character == U'Þ') return U'þ';
  return character;
}

bool IsBlank(unsigned char byte) {
  const auto c = static_cast<char>(byte);
  return c == ' ' || c == glosa::TextLineEnd || c == '\t' || c == glosa::HardBlank;
}

// A scan of the whole page, run once for each table entry and each typed character; the lowest
// byte wins.
std::optional<char> Cp850ByteOf(char32_t character) {
  for (int byte = 0; byte < 256; ++byte) {
    if (glosa::Cp850CodePoint(static_cast<unsigned char>(byte)) == character) {
      return static_cast<char>(byte);
    }
  }
  return std::nullopt;
}

char32_t FoldedCharacter(char32_t character) {
  return SmallLetter(glosa::BaseLetter(character));
}

std::array<char, 256> MakeFoldTable() {
  std::array<char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    const auto code = static_cast<unsigned char>(byte);
    // Blanks are settled before letters. A byte whose folded character is not in the page stands
    // for itself, so each byte has an entry.
    table[code] = IsBlank(code) ? ' '
                                : Cp850ByteOf(FoldedCharacter(glosa::Cp850CodePoint(code)))
                                      .value_or(static_cast<char>(code));
  }
  return table;
}

const std::array<char, 256> FoldTable = MakeFoldTable();

}  // namespace

char SearchFolded(char byte) {
  return FoldTable[static_cast<unsigned char>(byte)];
}

void FoldForSearch(std::string& text) {
  for (char& byte : text) byte = FoldTable[static_cast<unsigned char>(byte)];
}

std::optional<std::string> Cp850Text(std::u32string_view typed) {
  std::string text;
  for (char32_t character : typed) {
    const std::optional<char> byte = Cp850ByteOf(character);
    if (!byte) return std::nullopt;
    text += *byte;
  }
  return text;
}

std::optional<std::string> Cp850OfTyped(std::string_view typed) {
  std::u32string characters;
  for (std::string_view rest = typed; !rest.empty();) {
    const common::Utf8Character character = common::DecodeUtf8(rest);
    // One undecodable sequence gives up the whole decoding: the input comes back unchanged,
    // including the part already decoded.
    if (character.Length == 0) return std::string(typed);
    characters += character.CodePoint;
    rest.remove_prefix(character.Length);
  }
  return Cp850Text(characters);
}

std::optional<std::string> SearchKey(std::u32string_view typed) {
  std::u32string folded(typed);
  // Folding comes before the lookup, so a character the page lacks still gets a byte when its
  // folded form has one.
  for (char32_t& character : folded) character = FoldedCharacter(character);
  std::optional<std::string> key = Cp850Text(folded);
  if (key) {
    // Brings the blanks to spaces as in the text: U+00A0 becomes byte 255, then a space.
    for (char& byte : *key) byte = SearchFolded(byte);
  }
  return key;
}

}  // namespace glosaview
