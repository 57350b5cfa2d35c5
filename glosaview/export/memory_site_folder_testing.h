#ifndef GLOSAVIEW_EXPORT_MEMORY_SITE_FOLDER_TESTING_H
#define GLOSAVIEW_EXPORT_MEMORY_SITE_FOLDER_TESTING_H

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "glosaview/export/site_folder.h"

namespace glosaview::testing_support {

// A site folder in memory, whose writes can fail on demand.
class MemorySiteFolder final : public SiteFolder {
 public:
  explicit MemorySiteFolder(std::string path) : Path(std::move(path)) {}

  void AddFile(const std::string& name, const std::string& contents);
  // A directory or a device: no file can replace it.
  void AddOther(const std::string& name);
  std::optional<std::string> Contents(const std::string& name) const;
  std::vector<std::string> Names() const;
  // The nth Write from now on fails with the error, leaving the name as it
  // was.
  void FailWrite(int nth, int error);
  int Writes() const { return WriteCount; }

  EntryKind KindOf(const std::string& name) override;
  std::optional<std::string> Read(const std::string& name) override;
  void Write(const std::string& name, std::string_view contents) override;
  void Remove(const std::string& name) override;

 private:
  struct Entry {
    EntryKind Kind = EntryKind::File;
    std::string Contents;
  };
  std::string Path;
  std::map<std::string, Entry> Entries;
  int WriteCount = 0;
  std::optional<int> FailingWrite;
  int FailingError = 0;
};

}  // namespace glosaview::testing_support

#endif
