#include "glosa/symbols/symbol_unit_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "glosa/host/file_name.h"
#include "glosa/symbols/unit_identifiers.h"

namespace glosa {

namespace {

constexpr std::string_view UnitKeyword = "unit ";
constexpr std::string_view InterfaceBlock = ";\r\n\r\ninterface\r\n\r\nconst\r\n\r\n";
constexpr std::string_view ImplementationBlock = "\r\nimplementation\r\n\r\nend.\r\n";
constexpr std::string_view ConstantStart = "  hc";
constexpr std::string_view ConstantEquals = " = ";
constexpr std::string_view ConstantEnd = ";\r\n";
// Of a context number, 16 bits.
constexpr std::size_t MostDigits = 5;

void WriteText(Stream& stream, std::string_view text) {
  stream.Write(text.data(), static_cast<uint16_t>(text.size()));
}

// "  hc", the name cut or padded to 20 characters, " = ", the number, ";":
// built in place, as there is one for every name.
void WriteConstant(Stream& stream, std::string_view name, uint16_t value) {
  std::array<char, ConstantStart.size() + ConstantNameWidth + ConstantEquals.size() + MostDigits +
                       ConstantEnd.size()>
      line;
  char* end = std::copy(ConstantStart.begin(), ConstantStart.end(), line.data());
  const std::string_view kept = name.substr(0, ConstantNameWidth);
  end = std::copy(kept.begin(), kept.end(), end);
  end = std::fill_n(end, ConstantNameWidth - kept.size(), ' ');
  end = std::copy(ConstantEquals.begin(), ConstantEquals.end(), end);
  end = std::to_chars(end, line.data() + line.size(), value).ptr;
  end = std::copy(ConstantEnd.begin(), ConstantEnd.end(), end);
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
  WriteText(stream, InterfaceBlock);
  table.ForEach([&](const ContextSymbol& entry) { WriteSymbolConst(stream, entry, unresolved); });
  WriteText(stream, ImplementationBlock);
}

}  // namespace glosa
