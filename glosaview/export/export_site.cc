#include "glosaview/export/export_site.h"

#include <set>
#include <sstream>

#include "glosaview/export/site_texts.h"

namespace glosaview {
namespace {

constexpr int ExitFailure = 1;

// A name that stands for a file of this folder and nothing else.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos && name != SiteMarker;
}

// The files an earlier export wrote; nothing when the marker is not ours.
std::optional<std::set<std::string>> Written(SiteFolder& folder) {
  const std::optional<std::string> marker = folder.Read(SiteMarker);
  if (!marker) return std::nullopt;
  std::istringstream lines(*marker);
  std::string line;
  if (!std::getline(lines, line) || line != SiteMarkerHeader) return std::nullopt;
  std::set<std::string> names;
  while (std::getline(lines, line)) {
    if (IsPlainName(line)) names.insert(line);
  }
  return names;
}

std::string MarkerOf(const std::set<std::string>& names) {
  std::string marker = std::string(SiteMarkerHeader) + "\n";
  for (const std::string& name : names) marker += name + "\n";
  return marker;
}

// Refuses before anything is written: files in the way that no export
// wrote (unless forced), and anything that is no file at all.
void CheckTheWay(SiteFolder& folder, const std::string& path, const std::vector<SiteFile>& site,
                 const std::optional<std::set<std::string>>& ours, bool force) {
  std::vector<std::string> foreign;
  auto check = [&](const std::string& name, bool isOurs) {
    const EntryKind kind = folder.KindOf(name);
    if (kind == EntryKind::Other) throw SiteError(path + "/" + name, site_texts::NotAFile());
    if (kind == EntryKind::File && !isOurs && !force) foreign.push_back(name);
  };
  check(SiteMarker, ours.has_value());
  for (const SiteFile& file : site) check(file.Name, ours && ours->count(file.Name) != 0);
  if (!foreign.empty()) {
    throw SiteError(path + "/" + foreign.front(), site_texts::NotOurs(foreign.size() - 1));
  }
}

}  // namespace

void WriteSite(SiteFolder& folder, const std::string& path, const std::vector<SiteFile>& site,
               bool force) {
  const std::optional<std::set<std::string>> ours = Written(folder);
  CheckTheWay(folder, path, site, ours, force);
  std::set<std::string> names;
  for (const SiteFile& file : site) names.insert(file.Name);
  // Until the end, the marker names both sites' files: whatever happens on
  // the way, a new export may replace each of them.
  std::set<std::string> both = names;
  if (ours) both.insert(ours->begin(), ours->end());
  folder.Write(SiteMarker, MarkerOf(both));
  for (const SiteFile& file : site) folder.Write(file.Name, file.Contents);
  if (ours) {
    for (const std::string& old : *ours) {
      if (names.count(old) == 0 && folder.KindOf(old) == EntryKind::File) folder.Remove(old);
    }
  }
  folder.Write(SiteMarker, MarkerOf(names));
}

int ExportHtml(const HelpFile& file, const std::string& path, bool force, std::ostream& err) {
  try {
    const std::unique_ptr<SiteFolder> folder = OpenSiteFolder(path);
    WriteSite(*folder, path, BuildSite(file), force);
    return 0;
  } catch (const SiteError& error) {
    err << error.what() << '\n';
    return ExitFailure;
  }
}

}  // namespace glosaview
