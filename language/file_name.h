#ifndef LANGUAGE_FILE_NAME_H
#define LANGUAGE_FILE_NAME_H

#include <string>
#include <string_view>

namespace glosa {

// A file name as the user typed it, in three parts that together give the
// whole name back. Nothing is cut: the host alone decides what is too long.
struct FileNameParts {
  // Up to and including the last '\', '/' or ':' (a drive); may be empty.
  std::string_view Directory;
  // What follows, up to the extension.
  std::string_view BaseName;
  // From the last dot after the directory, that dot included; empty when
  // there is no dot, a lone "." when the name ends with one.
  std::string_view Extension;
};

FileNameParts SplitFileName(std::string_view name);

// The extensions GLOSA gives the names it is not given, in capitals.
inline constexpr std::string_view SourceExtension = ".TXT";
inline constexpr std::string_view HelpFileExtension = ".HLP";
inline constexpr std::string_view UnitExtension = ".PAS";
// The C header of --header.
inline constexpr std::string_view HeaderExtension = ".H";

// Adds extension (given in capitals) to name unless the name has one; with
// replace, puts it in place of the name's extension. The added extension is
// in lower case when the base name has a lower-case letter.
std::string DefaultExtension(std::string_view name, std::string_view extension, bool replace);

}  // namespace glosa

#endif
