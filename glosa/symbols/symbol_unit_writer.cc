/*
 * Turns a table of context symbols into the text of a Pascal unit: the heading named after the
 * file, fixed lines, one constant for each resolved entry in the table's order, then the closing
 * lines.
 */
#include "glosa/symbols/symbol_unit_writer.h"

#include "glosa/symbols/constant_line.h"
#include "language/file_name.h"
#include "language/unit_layout.h"

namespace glosa {

namespace {

void WriteLine(Stream& stream, std::string_view text) {
  WriteText(stream, text);
  WriteText(stream, UnitLineEnd);
}

void WriteLines(Stream& stream, const auto& lines) {
  for (std::string_view line : lines) WriteLine(stream, line);
}

// Declares a defined name; a name never defined is handed back instead.
void WriteSymbolConst(Stream& stream, const ContextSymbol& entry,
                      const UnresolvedAction& unresolved) {
  if (entry.Resolved) {
    WriteConstantLine(stream, PascalConstant, entry.Name.View(), entry.Value);
    return;
  }
  // Nothing is written for this entry, and the action must hold a function as soon as the table
  // has one undefined name.
  unresolved(entry);
}

}  // namespace

std::string UnitName(std::string_view fileName) {
  // The copy owns its characters, so the name can outlive the fileName it was cut from.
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
