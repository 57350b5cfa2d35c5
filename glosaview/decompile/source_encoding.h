#ifndef GLOSAVIEW_DECOMPILE_SOURCE_ENCODING_H
#define GLOSAVIEW_DECOMPILE_SOURCE_ENCODING_H

#include <string_view>

namespace glosaview {

// What GLOSA reads as UTF-8 begins with it.
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Whether GLOSA reads a source as UTF-8, learnt from its bytes a piece at a
// time (pieces that end where no UTF-8 sequence goes on, such as whole
// lines): when it begins with the byte order mark, or is valid UTF-8
// holding at least one sequence of more than one byte.
class SourceEncoding {
 public:
  void Add(std::string_view piece);
  bool ReadsAsUtf8() const { return Marked || (Valid && MultiByte); }

 private:
  bool Started = false;
  bool Marked = false;
  bool Valid = true;
  bool MultiByte = false;
};

// The same for a whole source.
bool ReadsAsUtf8(std::string_view bytes);

}  // namespace glosaview

#endif
