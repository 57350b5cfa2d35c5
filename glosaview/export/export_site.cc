#include "glosaview/export/export_site.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "glosa/host/halt.h"
#include "glosaview/export/content_digest.h"
#include "glosaview/export/interrupt_watch.h"
#include "glosaview/export/site_pages.h"
#include "glosaview/export/site_texts.h"

namespace glosaview {
namespace {

constexpr int ExitFailure = 1;
constexpr std::string_view TemporaryPrefix = ".glosaview-";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t DigestLength = 64;

// A name that stands for a file of this folder and nothing else.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos && name != SiteMarker;
}

// A temporary of an export, of this program's or of an earlier one.
bool IsTemporary(const std::string& name) {
  return name.starts_with(TemporaryPrefix) && name.ends_with(TemporarySuffix);
}

// The digests a marker gives each name (two while a site replaces
// another); nothing when it is no marker of this program's.
std::optional<std::map<std::string, std::vector<std::string>>> ParseMarker(
    const std::string& marker) {
  std::istringstream lines(marker);
  std::string line;
  if (!std::getline(lines, line) || line != SiteMarkerHeader) return std::nullopt;
  std::map<std::string, std::vector<std::string>> digests;
  while (std::getline(lines, line)) {
    if (line.size() <= DigestLength + 1 || line[DigestLength] != ' ') continue;
    const std::string name = line.substr(DigestLength + 1);
    if (IsPlainName(name)) digests[name].push_back(line.substr(0, DigestLength));
  }
  return digests;
}

std::string MarkerLine(const std::string& digest, const std::string& name) {
  return digest + " " + name + "\n";
}

// Unique to this export: no process id, which a container gives again,
// and no name that another export or a file of the user's may have.
std::string RunId() {
  std::random_device random;
  std::ostringstream id;
  id << std::hex << random() << random();
  return id.str();
}

// What is written goes to the file and into its digest; a stop asked for
// is noticed between pieces.
class DigestingSink final : public SiteSink {
 public:
  DigestingSink(SiteOutput& output, const StopRequest& stop) : Output(output), Stop(stop) {}

  void Append(std::string_view bytes) override {
    if (Stop()) throw SiteStopped{};
    Digest.Add(bytes);
    Output.Append(bytes);
  }

  std::string Hex() { return Digest.Hex(); }

 private:
  SiteOutput& Output;
  const StopRequest& Stop;
  ContentDigest Digest;
};

// How a file of the new site took its place, to undo it.
enum class Placing : uint8_t { Renamed, Exchanged, Replaced };

class SitePublisher {
 public:
  SitePublisher(SiteFolder& folder, const std::string& path, const SiteFiles& site, bool force,
                const StopRequest& stop)
      : Folder(folder), Path(path), Site(site), Force(force), Stop(stop), Id(RunId()) {}

  void Publish() {
    ReadMarker();
    CheckTheWay();
    RemoveLeftovers();
    try {
      Stage();
    } catch (...) {
      RemoveTemporaries(Staged + 1);
      throw;
    }
    PutInPlace();
  }

 private:
  std::string Temporary(const std::string& what) const {
    return std::string(TemporaryPrefix) + Id + "-" + what + std::string(TemporarySuffix);
  }
  std::string Temporary(std::size_t file) const { return Temporary(std::to_string(file)); }
  std::string BothMarker() const { return Temporary("both"); }
  std::string NewMarker() const { return Temporary("site"); }

  std::string At(const std::string& name) const { return Path + "/" + name; }

  // The marker, which must be a file before anything reads it (a FIFO
  // would wait for a writer), and the files of the earlier export that
  // are still as it wrote them.
  void ReadMarker() {
    const EntryKind kind = Folder.KindOf(SiteMarker);
    if (kind == EntryKind::Other) throw SiteError(At(SiteMarker), site_texts::NotAFile());
    if (kind == EntryKind::Absent) return;
    MarkerFound = true;
    const std::optional<std::string> marker = ReadWhole(Folder, SiteMarker);
    if (!marker) return;
    const auto digests = ParseMarker(*marker);
    if (!digests) return;
    MarkerOurs = true;
    for (const auto& [name, written] : *digests) {
      const std::optional<std::string> digest = DigestIfOurs(name);
      if (digest && std::find(written.begin(), written.end(), *digest) != written.end()) {
        Ours.emplace(name, *digest);
      }
    }
  }

  // The file's digest when it is a file of the kind this program writes
  // under that name, and begins as those do.
  std::optional<std::string> DigestIfOurs(const std::string& name) {
    const std::string_view mark = MarkOf(name);
    if (mark.empty() || Folder.KindOf(name) != EntryKind::File) return std::nullopt;
    ContentDigest digest;
    std::string head;
    const bool read = Folder.ReadEach(name, [&](std::string_view piece) {
      if (head.size() < mark.size()) head += piece.substr(0, mark.size() - head.size());
      digest.Add(piece);
    });
    if (!read || head != mark) return std::nullopt;
    return digest.Hex();
  }

  // Refuses before anything is written: files in the way that no export
  // wrote (unless forced), and anything that is no file at all.
  void CheckTheWay() {
    std::vector<std::string> foreign;
    if (MarkerFound && !MarkerOurs && !Force) foreign.push_back(SiteMarker);
    for (std::size_t file = 0; file < Site.Count(); ++file) {
      const std::string& name = Site.NameOf(file);
      const EntryKind kind = Folder.KindOf(name);
      if (kind == EntryKind::Other) throw SiteError(At(name), site_texts::NotAFile());
      if (kind == EntryKind::File && !Ours.contains(name) && !Force) foreign.push_back(name);
    }
    if (!foreign.empty()) {
      throw SiteError(At(foreign.front()), site_texts::NotOurs(foreign.size() - 1));
    }
  }

  // The folder is this export's alone: what an export left is stale.
  void RemoveLeftovers() {
    for (const std::string& name : Folder.Names()) {
      if (IsTemporary(name) && Folder.KindOf(name) == EntryKind::File) Folder.Remove(name);
    }
  }

  // Every file beside its place, and the two markers: the one that names
  // both sites, for while the new one takes the old one's place, and the
  // new site's own.
  void Stage() {
    const std::unique_ptr<SiteOutput> both = Folder.Create(BothMarker(), SiteMarker);
    const std::unique_ptr<SiteOutput> own = Folder.Create(NewMarker(), SiteMarker);
    const std::string header = std::string(SiteMarkerHeader) + "\n";
    both->Append(header);
    own->Append(header);
    for (const auto& [name, digest] : Ours) both->Append(MarkerLine(digest, name));
    for (; Staged < Site.Count(); ++Staged) {
      if (Stop()) throw SiteStopped{};
      const std::string& name = Site.NameOf(Staged);
      const std::unique_ptr<SiteOutput> output = Folder.Create(Temporary(Staged), name);
      DigestingSink sink(*output, Stop);
      Site.Write(Staged, sink);
      output->Close();
      const std::string line = MarkerLine(sink.Hex(), name);
      both->Append(line);
      own->Append(line);
    }
    both->Close();
    own->Close();
    if (Stop()) throw SiteStopped{};
  }

  // From here on nothing stops the export: undoing it would take as long.
  void PutInPlace() {
    try {
      Folder.Replace(BothMarker(), SiteMarker);
    } catch (const SiteError&) {
      RemoveTemporaries(Site.Count());
      throw;
    }
    std::vector<Placing> placed;
    placed.reserve(Site.Count());
    try {
      for (std::size_t file = 0; file < Site.Count(); ++file) placed.push_back(Place(file));
    } catch (const SiteError&) {
      Undo(placed);
      RemoveTemporaries(Site.Count());
      throw;
    }
    // The new site is whole: what fails now leaves temporaries that the
    // next export removes, and the marker of both sites, which is true.
    try {
      RemoveReplaced(placed);
      RemoveStale();
      Folder.Replace(NewMarker(), SiteMarker);
    } catch (const SiteError&) {
    }
  }

  Placing Place(std::size_t file) {
    const std::string& name = Site.NameOf(file);
    if (Folder.KindOf(name) == EntryKind::Absent) {
      Folder.Rename(Temporary(file), name);
      return Placing::Renamed;
    }
    if (Folder.Exchange(Temporary(file), name)) return Placing::Exchanged;
    // Where files cannot swap, the one replaced cannot come back.
    Folder.Replace(Temporary(file), name);
    return Placing::Replaced;
  }

  // The earlier site back where it was, as far as it can be (a file whose
  // swap back fails keeps the new one).
  void Undo(const std::vector<Placing>& placed) noexcept {
    for (std::size_t file = placed.size(); file-- > 0;) {
      try {
        if (placed[file] == Placing::Exchanged) {
          Folder.Exchange(Temporary(file), Site.NameOf(file));
        } else if (placed[file] == Placing::Renamed) {
          Folder.Rename(Site.NameOf(file), Temporary(file));
        }
      } catch (const SiteError&) {
      }
    }
  }

  // The files the new ones took the places of, now under their names.
  void RemoveReplaced(const std::vector<Placing>& placed) {
    for (std::size_t file = 0; file < placed.size(); ++file) {
      if (placed[file] == Placing::Exchanged) Folder.Remove(Temporary(file));
    }
  }

  // The earlier site's files that the new one has no more.
  void RemoveStale() {
    std::map<std::string, std::string> stale = Ours;
    for (std::size_t file = 0; file < Site.Count(); ++file) stale.erase(Site.NameOf(file));
    for (const auto& [name, digest] : stale) Folder.Remove(name);
  }

  void RemoveTemporaries(std::size_t files) noexcept {
    for (std::size_t file = 0; file < files; ++file) RemoveQuietly(Temporary(file));
    RemoveQuietly(BothMarker());
    RemoveQuietly(NewMarker());
  }

  // Of a failed export: the next one removes what stays.
  void RemoveQuietly(const std::string& name) noexcept {
    try {
      Folder.Remove(name);
    } catch (const SiteError&) {
    }
  }

  SiteFolder& Folder;
  const std::string& Path;
  const SiteFiles& Site;
  bool Force;
  const StopRequest& Stop;
  std::string Id;
  bool MarkerFound = false;
  bool MarkerOurs = false;
  // The earlier site's files that are still as it wrote them, and their
  // digests.
  std::map<std::string, std::string> Ours;
  // The files written beside their places so far (and the file at hand).
  std::size_t Staged = 0;
};

}  // namespace

void WriteSite(SiteFolder& folder, const std::string& path, const SiteFiles& site, bool force,
               const StopRequest& stop) {
  SitePublisher(folder, path, site, force, stop).Publish();
}

int ExportHtml(const HelpFile& file, const std::string& path, const ExportOptions& options,
               std::ostream& err) {
  try {
    const std::size_t pages = file.Topics.size() + 1;
    if (pages > options.MaxPages) {
      throw SiteError(file.FileName, site_texts::TooManyPages(pages, options.MaxPages));
    }
    const InterruptWatch interrupts;
    const std::unique_ptr<SiteFolder> folder = OpenSiteFolder(path);
    const HelpSite site(file);
    WriteSite(*folder, path, site, options.Force, [&interrupts] { return interrupts.Requested(); });
    return 0;
  } catch (const SiteError& error) {
    err << error.what() << '\n';
    return ExitFailure;
  } catch (const SiteStopped&) {
    err << SiteError(path, site_texts::Interrupted()).what() << '\n';
    return glosa::InterruptExitCode;
  }
}

}  // namespace glosaview
