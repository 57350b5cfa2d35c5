/*
 * Compares the shown form of texts with control characters, broken UTF-8 and line ends, for a
 * UTF-8 terminal and for an ASCII one. The UTF-8 cases are also cut into pieces of several sizes,
 * since the cuts must not change the result.
 */
#include "text/terminal_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glosa {
namespace {

struct ShownCase {
  std::string Text;
  std::string OnUtf8;
  std::string OnAscii;
};

TEST(TerminalTextTest, Cp850ShowsEveryControlByteButTheLineEnds) {
  // In the third case the CR before b and the one at the end become ♪, while the LF passes
  // through. The last case gives its length because a NUL would otherwise end the literal.
  const ShownCase cases[] = {
      {"Entr\x82"
       "e\r\n",
       "Entrée\r\n", "Entree\r\n"},
      // A name that would retitle the window, ring and clear the screen.
      {"\"\x1B]0;PWNED\x07\x1B[2J\"", "\"←]0;PWNED•←[2J\"", "\"<]0;PWNED?<[2J\""},
      {"a\rb\n\tc\x7F\x9B\xFF\r", "a♪b\n○c⌂ø\u00A0♪", "a?b\n?c?o ?"},
      {std::string("\0\x1A", 2), " →", " >"},
  };
  for (const ShownCase& c : cases) {
    EXPECT_EQ(Cp850ForTerminal(c.Text, true), c.OnUtf8) << testing::PrintToString(c.Text);
    EXPECT_EQ(Cp850ForTerminal(c.Text, false), c.OnAscii) << testing::PrintToString(c.Text);
  }
}

// The piece size must be above zero, or the loop would not advance; substr shortens the last
// piece.
std::string ShownInPieces(const std::string& text, std::size_t piece, bool utf8Terminal) {
  Utf8ForTerminal terminal(utf8Terminal);
  std::string shown;
  for (std::size_t at = 0; at < text.size(); at += piece) {
    shown += terminal.Show(text.substr(at, piece));
  }
  return shown + terminal.Finish();
}

TEST(TerminalTextTest, Utf8ShowsControlsAsPicturesAndWhatIsNoUtf8AsReplacements) {
  // ED A0 80 encodes a surrogate, which UTF-8 forbids, so each of its bytes gives a replacement.
  // C2 9B is well formed and gives just one, for the C1 control U+009B.
  const ShownCase cases[] = {
      {"Entrée «x»\n", "Entrée «x»\n", "Entree <x>\n"},
      {"\x1B]0;PWNED\x07\x1B[2J\n", "␛]0;PWNED␇␛[2J\n", "?]0;PWNED??[2J\n"},
      // C1 controls, written in UTF-8 or as the bare bytes.
      {"a\xC2\x9B"
       "1m\x9B"
       "b",
       "a�1m�b", "a?1m?b"},
      {"x\r\ny\rz\t\x7F\r", "x\r\ny␍z␉␡␍", "x\r\ny?z???"},
      {"cut \xE2\x82", "cut ��", "cut ??"},
      {"\xE2\x82\xAC \xF0\x9F\x98\x80 \xED\xA0\x80", "€ 😀 ���", "? ? ???"},
  };
  for (const ShownCase& c : cases) {
    // Single bytes split every CR LF and every longer character; 100 is more than any of the
    // texts, so each goes through in one call.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{100}}) {
      EXPECT_EQ(ShownInPieces(c.Text, piece, true), c.OnUtf8)
          << testing::PrintToString(c.Text) << " in pieces of " << piece;
      EXPECT_EQ(ShownInPieces(c.Text, piece, false), c.OnAscii)
          << testing::PrintToString(c.Text) << " in pieces of " << piece;
    }
  }
}

TEST(TerminalTextTest, Utf8HoldsBackOnlyWhatTheNextPieceMayComplete) {
  Utf8ForTerminal terminal(true);
  EXPECT_EQ(terminal.Show("ab\xC3"), "ab");
  // A9 completes the held C3 to é, and the CR then waits in its turn until the LF shows it to be a
  // line end.
  EXPECT_EQ(terminal.Show("\xA9\r"), "é");
  EXPECT_EQ(terminal.Show("\n"), "\r\n");
  EXPECT_EQ(terminal.Finish(), "");
}

}  // namespace
}  // namespace glosa
