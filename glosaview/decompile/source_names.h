#ifndef GLOSAVIEW_DECOMPILE_SOURCE_NAMES_H
#define GLOSAVIEW_DECOMPILE_SOURCE_NAMES_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "glosaview/decompile/source_problem.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

struct HeaderName {
  std::string Name;
  uint16_t Value = 0;
};

// The names a source gives back, so that GLOSA defines the same numbers
// and writes the same unit.
struct SourceNames {
  // By topic (its place in the file), in ascending numbers; none for a
  // topic that gets no header. Only topics with names are here, however
  // many the file has.
  std::map<std::size_t, std::vector<HeaderName>> Headers;
  // A name each reference to a context can be written with.
  std::map<uint16_t, std::string> ReferenceNames;
  // Defined by no header: references to it stay unresolved.
  std::string UnresolvedName;
};

// The unit's names where there is a unit, "Context12" where there is none.
// A number that several names share keeps the first in the topic the index
// leads to; the others go to an earlier topic that lost its numbers, if
// there is one, since a later definition takes a number over. Names that
// the unit cut to the same 20 characters get suffixes that the unit cuts
// off again and that keep their order.
SourceNames ChooseSourceNames(const HelpFile& file, SourceProblems& problems);

}  // namespace glosaview

#endif
