#ifndef GLOSA_DIAGNOSTICS_GNU_REPORT_H
#define GLOSA_DIAGNOSTICS_GNU_REPORT_H

#include <optional>
#include <string>
#include <string_view>

#include "glosa/diagnostics/message.h"
#include "glosa/diagnostics/source_place.h"

namespace glosa {

// What a report names in the place of a file when it names none.
inline constexpr std::string_view ProgramName = "glosa";

// One report as GCC writes its own, which editors, make and CI read:
// "FILE:LINE:COLUMN: error: TEXT", "FILE:LINE:" where no column is known,
// "FILE:" where no line, the program's name where no file; ended by LF. The
// column is the display column, as GCC's.
std::string GnuReportLine(std::optional<std::string_view> file, SourcePlace place, Severity level,
                          std::string_view text);

}  // namespace glosa

#endif
