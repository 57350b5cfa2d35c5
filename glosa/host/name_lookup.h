#ifndef GLOSA_HOST_NAME_LOOKUP_H
#define GLOSA_HOST_NAME_LOOKUP_H

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "text/upper_case.h"

// How every host finds the names the user types, as DOS programs expect:
// '\' and '/' both separate directories, and letters a to z match without
// regard to their case.
namespace glosa {

// Equal but for the case of a to z; the letters of the code page keep theirs.
inline bool SameLetters(std::string_view first, std::string_view second) {
  return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                    [](char a, char b) { return UpperCaseLetter(a) == UpperCaseLetter(b); });
}

// The directory part of a path, its last '/' included, and the name that follows.
inline std::pair<std::string, std::string> SplitDirectory(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The path a name reaches: separators made '/', and each component spelled
// as the entry of its directory that has exactly its spelling, else as the
// first in byte order of those that match it, so that the choice never
// depends on the order of the directory. Past a component that leads to
// nothing the name stays as typed. exists(path) tells whether an entry is
// there; forEachEntry(directory, visit) calls visit with the name of every
// entry of a directory ("" for the current one, else ending with '/').
template <typename Exists, typename ForEachEntry>
std::string ResolveName(std::string_view name, Exists exists, ForEachEntry forEachEntry) {
  std::string path;
  bool resolving = true;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    std::string component(name.substr(start, end - start));
    if (resolving && !component.empty()) {
      if (!exists(path + component)) {
        bool found = false;
        std::string match = component;
        forEachEntry(path, [&](std::string_view entry) {
          if (SameLetters(entry, component) && (!found || entry < match)) {
            match = entry;
            found = true;
          }
        });
        component = match;
      }
      resolving = exists(path + component);
    }
    path += component;
    if (end < name.size()) path += '/';
    start = end + 1;
  }
  return path;
}

// Whether two paths that lead to no file yet name one file once the first is
// made: in one directory, names that differ only in the case of letters do.
inline bool SameFileOnceMade(const std::string& firstPath, const std::string& secondPath,
                             bool sameDirectory) {
  if (sameDirectory) {
    return SameLetters(SplitDirectory(firstPath).second, SplitDirectory(secondPath).second);
  }
  return SameLetters(firstPath, secondPath);
}

}  // namespace glosa

#endif
