#include "glosa/symbols/symbol_unit_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "language/file_name.h"
#include "language/unit_layout.h"

namespace glosa {

namespace {

// Of a context number, 16 bits.
constexpr std::size_t MostDigits = 5;

void WriteText(Stream& stream, std::string_view text) {
  stream.Write(text.data(), static_cast<uint16_t>(text.size()));
}

void WriteLine(Stream& stream, std::string_view text) {
  WriteText(stream, text);
  WriteText(stream, UnitLineEnd);
}

void WriteLines(Stream& stream, const auto& lines) {
  for (std::string_view line : lines) WriteLine(stream, line);
}

// The constant line of a name, built in place, as there is one for every
// name.
void WriteConstant(Stream& stream, std::string_view name, uint16_t value) {
  std::array<char, ConstantStart.size() + ConstantNameWidth + ConstantEquals.size() + MostDigits +
                       ConstantEnd.size() + UnitLineEnd.size()>
      line;
  char* end = std::copy(ConstantStart.begin(), ConstantStart.end(), line.data());
  const std::string_view kept = name.substr(0, ConstantNameWidth);
  end = std::copy(kept.begin(), kept.end(), end);
  end = std::fill_n(end, ConstantNameWidth - kept.size(), ' ');
  end = std::copy(ConstantEquals.begin(), ConstantEquals.end(), end);
  end = std::to_chars(end, line.data() + line.size(), value).ptr;
  end = std::copy(ConstantEnd.begin(), ConstantEnd.end(), end);
  end = std::copy(UnitLineEnd.begin(), UnitLineEnd.end(), end);
  WriteText(stream, std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
}

// Declares a defined name; a name never defined is handed back instead.
void WriteSymbolConst(Stream& stream, const ContextSymbol& entry,
                      const UnresolvedAction& unresolved) {
  if (entry.Resolved) {
    WriteConstant(stream, entry.Name.View(), entry.Value);
    return;
  }
  unresolved(entry);
}

}  // namespace

std::string UnitName(std::string_view fileName) {
  return std::string(SplitFileName(fileName).BaseName);
}

void WriteSymbolUnit(Stream& stream, std::string_view fileName, const ContextTable& table,
                     const UnresolvedAction& unresolved) {
  WriteText(stream, UnitKeyword);
  WriteText(stream, UnitName(fileName));
  WriteLine(stream, UnitNameEnd);
  WriteLines(stream, UnitLinesBeforeConstants);
  table.ForEach([&](const ContextSymbol& entry) { WriteSymbolConst(stream, entry, unresolved); });
  WriteLines(stream, UnitLinesAfterConstants);
}

}  // namespace glosa
