#ifndef GLOSA_HOST_FILE_NAME_H
#define GLOSA_HOST_FILE_NAME_H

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

}  // namespace glosa

#endif
