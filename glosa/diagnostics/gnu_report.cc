/*
 * Builds the line from left to right, adding a line number only when a file is named and a column
 * only after a line number.
 */
#include "glosa/diagnostics/gnu_report.h"

namespace glosa {

std::string GnuReportLine(std::optional<std::string_view> file, SourcePlace place, Severity level,
                          std::string_view text) {
  std::string line(file.value_or(ProgramName));
  if (file && place.Line > 0) {
    line += ':' + std::to_string(place.Line);
    if (place.Column > 0) line += ':' + std::to_string(place.DisplayColumn());
  }
  line += level == Severity::Error ? ": error: " : ": warning: ";
  line += text;
  line += '\n';
  return line;
}

}  // namespace glosa
