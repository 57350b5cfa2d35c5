/*
 * Keeps a folder as a sorted map from names to entries, so that export rules can be tested without
 * a disk. Tests set the scene with AddFile and AddOther, which do not count as writes, and
 * WriteSite then works through the overridden methods.
 */
#include "glosaview/export/memory_site_folder_testing.h"

#include <cerrno>

#include "glosaview/export/site_texts.h"

namespace glosaview::testing_support {

void MemorySiteFolder::AddFile(const std::string& name, const std::string& contents) {
  Entries[name] = Entry{EntryKind::File, contents};
}

void MemorySiteFolder::AddOther(const std::string& name) {
  Entries[name] = Entry{EntryKind::Other, ""};
}

std::optional<std::string> MemorySiteFolder::Contents(const std::string& name) const {
  const auto found = Entries.find(name);
  if (found == Entries.end() || found->second.Kind != EntryKind::File) return std::nullopt;
  return found->second.Contents;
}

std::vector<std::string> MemorySiteFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Entries) names.push_back(name);
  return names;
}

void MemorySiteFolder::FailWrite(int nth, int error) {
  // Counted from the writes made so far: after 2 writes, an nth of 3 fails the fifth. It fails
  // once, as the count then moves past it.
  FailingWrite = WriteCount + nth;
  FailingError = error;
}

EntryKind MemorySiteFolder::KindOf(const std::string& name) {
  const auto found = Entries.find(name);
  return found == Entries.end() ? EntryKind::Absent : found->second.Kind;
}

std::optional<std::string> MemorySiteFolder::Read(const std::string& name) {
  return Contents(name);
}

void MemorySiteFolder::Write(const std::string& name, std::string_view contents) {
  // A failed write counts too. Throwing before the map is touched leaves the old entry whole.
  if (++WriteCount == FailingWrite) {
    throw SiteError(Path + "/" + name, site_texts::WriteFailed(FailingError));
  }
  if (KindOf(name) == EntryKind::Other) {
    throw SiteError(Path + "/" + name, site_texts::WriteFailed(EISDIR));
  }
  Entries[name] = Entry{EntryKind::File, std::string(contents)};
}

void MemorySiteFolder::Remove(const std::string& name) {
  // Erasing an absent name does nothing.
  Entries.erase(name);
}

}  // namespace glosaview::testing_support
