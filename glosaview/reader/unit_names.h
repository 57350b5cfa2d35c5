#ifndef GLOSAVIEW_READER_UNIT_NAMES_H
#define GLOSAVIEW_READER_UNIT_NAMES_H

#include <optional>
#include <string>
#include <string_view>

#include "glosa/host/host.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// The names a unit gives, or the warning (a whole line, ready to show) that
// says why there are none and numbers are shown instead.
struct UnitReading {
  std::optional<UnitNames> Names;
  std::optional<std::string> Warning;
};

// The unit GLOSA writes beside a help file: the same name with the
// extension .PAS in place of the help file's (after its last dot), in small
// letters when the base name has some.
std::string UnitNameBeside(std::string_view helpFileName);

// The unit beside the help file, found as the host finds names (without
// regard to case) and named as it stands on the disk; when there is none,
// no names and no warning.
UnitReading ReadUnitBeside(glosa::Host& host, std::string_view helpFileName);

// A unit the user named: one that cannot be opened fails with ReadError.
UnitReading ReadNamedUnit(glosa::Host& host, std::string_view unitFileName);

// The constants of a unit in GLOSA's layout, line by line as GLOSA writes
// it (CR LF, or LF alone after a conversion).
UnitReading ParseUnit(std::string_view fileName, std::string_view bytes);

}  // namespace glosaview

#endif
