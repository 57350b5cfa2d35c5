#ifndef GLOSAVIEW_EXPORT_MEMORY_SITE_FOLDER_TESTING_H
#define GLOSAVIEW_EXPORT_MEMORY_SITE_FOLDER_TESTING_H

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "glosaview/export/site_files.h"
#include "glosaview/export/site_folder.h"

namespace glosaview::testing_support {

// A site folder in memory, whose calls can fail on demand.
class MemorySiteFolder final : public SiteFolder {
 public:
  explicit MemorySiteFolder(std::string path) : Path(std::move(path)) {}

  void AddFile(const std::string& name, const std::string& contents);
  // A directory, a device or a FIFO: no file can replace it, nothing
  // reads it.
  void AddOther(const std::string& name);
  std::optional<std::string> Contents(const std::string& name) const;
  // Every name, sorted.
  std::vector<std::string> AllNames() const;
  // The nth call from now on that changes the folder (Create, Append,
  // Close, Rename, Replace, Exchange, Remove) fails with the error, having
  // changed nothing.
  void FailChange(int nth, int error);
  int Changes() const { return ChangeCount; }
  // Exchange is refused, as on file systems that cannot swap two files.
  void CannotExchange() { Exchanges = false; }

  EntryKind KindOf(const std::string& name) override;
  std::vector<std::string> Names() override { return AllNames(); }
  bool ReadEach(const std::string& name,
                const std::function<void(std::string_view)>& take) override;
  std::unique_ptr<SiteOutput> Create(const std::string& name, const std::string& shown) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Replace(const std::string& from, const std::string& to) override;
  bool Exchange(const std::string& first, const std::string& second) override;
  void Remove(const std::string& name) override;

  // For the files being written.
  void Change(const std::string& name);
  void AppendTo(const std::string& name, std::string_view bytes);

 private:
  struct Entry {
    EntryKind Kind = EntryKind::File;
    std::string Contents;
  };
  void Need(const std::string& name) const;

  std::string Path;
  std::map<std::string, Entry> Entries;
  int ChangeCount = 0;
  std::optional<int> FailingChange;
  int FailingError = 0;
  bool Exchanges = true;
};

// A site of given names and contents, for the tests of the export.
class ListedSite final : public SiteFiles {
 public:
  explicit ListedSite(std::vector<std::pair<std::string, std::string>> files)
      : Files(std::move(files)) {}
  std::size_t Count() const override { return Files.size(); }
  const std::string& NameOf(std::size_t file) const override { return Files[file].first; }
  void Write(std::size_t file, SiteSink& sink) const override { sink.Append(Files[file].second); }

 private:
  std::vector<std::pair<std::string, std::string>> Files;
};

// Every byte of a site file, as a string.
class StringSink final : public SiteSink {
 public:
  void Append(std::string_view bytes) override { Bytes += bytes; }
  std::string Bytes;
};

}  // namespace glosaview::testing_support

#endif
