/*
 * Keeps a folder as a map from names to entries, and sends its changing calls through Change,
 * whose one counter lets a test make a chosen step fail. Create hands out an output that holds a
 * reference to the folder and the name of its entry, so the folder must outlive it. The bytes go
 * straight into the entry at each Append, and Close adds nothing but a counted step. Setting up
 * with AddFile and AddOther is not counted.
 */
#include "glosaview/export/memory_site_folder_testing.h"

#include <cerrno>

#include "glosaview/export/site_texts.h"

namespace glosaview::testing_support {

namespace {

class MemoryOutput final : public SiteOutput {
 public:
  MemoryOutput(MemorySiteFolder& folder, std::string name)
      : Folder(folder), Name(std::move(name)) {}
  void Append(std::string_view bytes) override {
    // Counted first: when this throws, the entry keeps the earlier bytes and gets none of these.
    Folder.Change(Name);
    Folder.AppendTo(Name, bytes);
  }
  void Close() override { Folder.Change(Name); }

 private:
  MemorySiteFolder& Folder;
  std::string Name;
};

}  // namespace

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

std::vector<std::string> MemorySiteFolder::AllNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Entries) names.push_back(name);
  return names;
}

void MemorySiteFolder::FailChange(int nth, int error) {
  // Counted from the changes already made: after 4 of them, FailChange(1, error) stores 5, and the
  // next change throws. Change compares for equality, so the sixth goes through again.
  FailingChange = ChangeCount + nth;
  FailingError = error;
}

void MemorySiteFolder::Change(const std::string& name) {
  if (++ChangeCount == FailingChange) {
    throw SiteError(Path + "/" + name, site_texts::WriteFailed(FailingError));
  }
}

void MemorySiteFolder::AppendTo(const std::string& name, std::string_view bytes) {
  Entries[name].Contents += bytes;
}

void MemorySiteFolder::Need(const std::string& name) const {
  // An entry of the Other kind has no contents, so as a source it counts as missing.
  if (!Contents(name)) throw SiteError(Path + "/" + name, site_texts::WriteFailed(ENOENT));
}

EntryKind MemorySiteFolder::KindOf(const std::string& name) {
  const auto found = Entries.find(name);
  return found == Entries.end() ? EntryKind::Absent : found->second.Kind;
}

bool MemorySiteFolder::ReadEach(const std::string& name,
                                const std::function<void(std::string_view)>& take) {
  const std::optional<std::string> contents = Contents(name);
  if (!contents) return false;
  take(*contents);
  return true;
}

std::unique_ptr<SiteOutput> MemorySiteFolder::Create(const std::string& name,
                                                     const std::string& shown) {
  // The count and the errors here go by the shown name, while the entry is kept under the other
  // one.
  Change(shown);
  if (KindOf(name) != EntryKind::Absent) {
    throw SiteError(Path + "/" + shown, site_texts::WriteFailed(EEXIST));
  }
  Entries[name] = Entry{EntryKind::File, ""};
  return std::make_unique<MemoryOutput>(*this, name);
}

void MemorySiteFolder::Rename(const std::string& from, const std::string& to) {
  // Counted before the checks, so a call that they refuse still uses up one change.
  Change(to);
  Need(from);
  if (KindOf(to) != EntryKind::Absent) {
    throw SiteError(Path + "/" + to, site_texts::WriteFailed(EEXIST));
  }
  Entries[to] = Entries[from];
  Entries.erase(from);
}

void MemorySiteFolder::Replace(const std::string& from, const std::string& to) {
  Change(to);
  Need(from);
  // Unlike Rename, this lets an existing file be overwritten; just the Other kind is refused.
  if (KindOf(to) == EntryKind::Other) {
    throw SiteError(Path + "/" + to, site_texts::WriteFailed(EISDIR));
  }
  Entries[to] = Entries[from];
  Entries.erase(from);
}

bool MemorySiteFolder::Exchange(const std::string& first, const std::string& second) {
  // Returns before Change, so a refusal neither counts nor sets off a planned failure.
  if (!Exchanges) return false;
  Change(second);
  Need(first);
  Need(second);
  std::swap(Entries[first], Entries[second]);
  return true;
}

void MemorySiteFolder::Remove(const std::string& name) {
  Change(name);
  Entries.erase(name);
}

}  // namespace glosaview::testing_support
