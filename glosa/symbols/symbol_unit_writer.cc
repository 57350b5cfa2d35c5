#include "glosa/symbols/symbol_unit_writer.h"

#include <cstddef>

#include "glosa/diagnostics/format_message.h"
#include "glosa/diagnostics/messages.h"
#include "glosa/host/file_name.h"

namespace glosa {

namespace {

constexpr std::string_view UnitKeyword = "unit ";
constexpr std::string_view InterfaceBlock = ";\r\n\r\ninterface\r\n\r\nconst\r\n\r\n";
constexpr std::string_view ImplementationBlock = "\r\nimplementation\r\n\r\nend.\r\n";
constexpr std::string_view ConstantLine = "  hc%-20s = %d;\r\n";

void WriteText(Stream& stream, std::string_view text) {
  stream.Write(text.data(), static_cast<uint16_t>(text.size()));
}

// Declares a defined name; a name never defined is only warned about, at
// its first reference.
void WriteSymbolConst(Stream& stream, const ContextSymbol& entry, Diagnostics& diagnostics) {
  if (entry.Resolved) {
    WriteText(stream, FormatMessage(ConstantLine, {entry.Name.View(), int32_t{entry.Value}}));
    return;
  }
  diagnostics.WarningAt(entry.FirstReferenceLine,
                        std::string(messages::UnresolvedReference) + '"' + entry.Name.Str() + '"');
}

}  // namespace

std::string UnitName(std::string_view fileName) {
  return std::string(SplitFileName(fileName).BaseName);
}

void WriteSymbolUnit(Stream& stream, std::string_view fileName, const ContextTable& table,
                     Diagnostics& diagnostics) {
  WriteText(stream, UnitKeyword);
  WriteText(stream, UnitName(fileName));
  WriteText(stream, InterfaceBlock);
  table.ForEach([&](const ContextSymbol& entry) { WriteSymbolConst(stream, entry, diagnostics); });
  WriteText(stream, ImplementationBlock);
}

}  // namespace glosa
