#include "glosa/symbols/symbol_unit_writer.h"

#include "glosa/host/file_name.h"
#include "glosa/symbols/constant_line.h"

namespace glosa {

namespace {

constexpr std::string_view UnitKeyword = "unit ";
constexpr std::string_view InterfaceBlock = ";\r\n\r\ninterface\r\n\r\nconst\r\n\r\n";
constexpr std::string_view ImplementationBlock = "\r\nimplementation\r\n\r\nend.\r\n";

// Declares a defined name; a name never defined is handed back instead.
void WriteSymbolConst(Stream& stream, const ContextSymbol& entry,
                      const UnresolvedAction& unresolved) {
  if (entry.Resolved) {
    WriteConstantLine(stream, PascalConstant, entry.Name.View(), entry.Value);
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
