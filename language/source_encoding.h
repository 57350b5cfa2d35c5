#ifndef LANGUAGE_SOURCE_ENCODING_H
#define LANGUAGE_SOURCE_ENCODING_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace glosa {

// How the bytes of a source stand for its characters. Code page 850 is
// what the compiler works in; a UTF-8 source is converted line by line.
enum class SourceEncoding { Cp850, Utf8 };

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// How many bytes at the start are ASCII, which read alike in both encodings.
std::size_t AsciiPrefix(std::string_view bytes);

// Checks UTF-8 that comes in pieces: a sequence may be cut between two.
class Utf8Scanner {
 public:
  void Scan(std::string_view bytes);
  // Once ill-formed, no later piece changes it.
  bool IllFormed() const { return Broken; }
  // All the pieces so far are well-formed UTF-8, the last one not cut
  // short, with at least one character of more than one byte.
  bool WellFormedWithMultiByte() const { return !Broken && PendingLength == 0 && MultiByte; }

 private:
  // Returns the bytes left after completing the sequence cut short before.
  std::string_view CompletePending(std::string_view bytes);
  void CheckSequence(std::string_view sequence);

  std::array<char, 4> Pending{};
  std::size_t PendingLength = 0;
  bool Broken = false;
  bool MultiByte = false;
};

// How a source is read: UTF-8 when it begins with the byte-order mark
// (marked), or when it is all well-formed UTF-8 with at least one character
// of more than one byte (as the scanner of all of it tells); code page 850
// otherwise. So the first ill-formed sequence settles it, and until the
// first byte beyond ASCII nothing needs settling.
SourceEncoding EncodingOf(bool marked, const Utf8Scanner& wholeSource);
// The same of a source at hand whole.
SourceEncoding EncodingOf(std::string_view source);

enum class LineConversion { Done, MissingCharacter, IllFormed, TooLong };

struct ConvertedLine {
  LineConversion Outcome = LineConversion::Done;
  // The character the code page lacks, where the conversion stopped at one.
  char32_t Missing = 0;
};

// Converts a line of UTF-8 to code page 850 in cp850, up to the first
// character the code page lacks, the first ill-formed sequence or the first
// character past maxLength, whichever comes first: cp850 then holds the
// characters before it.
ConvertedLine Utf8LineToCp850(std::string_view utf8, std::string& cp850, std::size_t maxLength);

}  // namespace glosa

#endif
