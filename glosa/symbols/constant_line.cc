/*
 * Builds one constant declaration in a stack buffer and hands it to the stream in a single write.
 * The buffer has room for the form's text, the fixed name width and five digits.
 */
#include "glosa/symbols/constant_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

namespace glosa {

namespace {

// Of a context number, 16 bits.
constexpr std::size_t MostDigits = 5;
// Room for the parts of every form around the name and the number.
constexpr std::size_t MostFormBytes = 24;

constexpr std::size_t FormBytes(const ConstantForm& form) {
  return form.Start.size() + ConstantPrefix.size() + form.Between.size() + form.End.size() +
         form.LineEnd.size();
}
// The copies below check no bounds, so a form that is too long must fail here, at compile time.
static_assert(FormBytes(PascalConstant) <= MostFormBytes &&
              FormBytes(CDefinition) <= MostFormBytes);

}  // namespace

void WriteConstantLine(Stream& stream, const ConstantForm& form, std::string_view name,
                       uint16_t value) {
  std::array<char, MostFormBytes + ConstantNameWidth + MostDigits> line;
  char* end = std::copy(form.Start.begin(), form.Start.end(), line.data());
  end = std::copy(ConstantPrefix.begin(), ConstantPrefix.end(), end);
  // A long name is cut first, so the count of blanks below cannot drop under zero.
  const std::string_view kept = name.substr(0, ConstantNameWidth);
  end = std::copy(kept.begin(), kept.end(), end);
  end = std::fill_n(end, ConstantNameWidth - kept.size(), ' ');
  end = std::copy(form.Between.begin(), form.Between.end(), end);
  // The result needs no error check: 65535, the largest value, takes just the five bytes kept for
  // it.
  end = std::to_chars(end, line.data() + line.size(), value).ptr;
  end = std::copy(form.End.begin(), form.End.end(), end);
  end = std::copy(form.LineEnd.begin(), form.LineEnd.end(), end);
  WriteText(stream, std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
}

void WriteText(Stream& stream, std::string_view text) {
  // The count has 16 bits: a text of 65536 bytes would be written as 0 bytes.
  stream.Write(text.data(), static_cast<uint16_t>(text.size()));
}

}  // namespace glosa
