// Reads its input as a help file, with the unit of its names after a line
// "\0UNIT\0" and the reader's doings after a line "\0KEYS\0": builds the
// web site in memory and drives the terminal browser with keys, clicks and
// resizes. Stops where a promise breaks: a site file that is no UTF-8,
// that does not begin as the export's files do, or a link to no file of
// the site; a search data that is no script of the topics; a screen of
// another size than asked, or a place outside the file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "common/utf8.h"
#include "glosaview/browser/browser.h"
#include "glosaview/export/page_names.h"
#include "glosaview/export/site_pages.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/unit_names.h"

namespace {

constexpr std::string_view UnitSeparator("\n\0UNIT\0\n", 8);
constexpr std::string_view KeysSeparator("\n\0KEYS\0\n", 8);
constexpr std::string_view SearchDataStart = "var GlosaTopics = ";

[[noreturn]] void Broken(const char* promise, const std::string& detail) {
  std::fprintf(stderr, "broken: %s\n%s\n", promise, detail.c_str());
  std::abort();
}

// The part of input before separator, and what follows it.
std::string_view Cut(std::string_view& input, std::string_view separator) {
  const std::size_t at = input.find(separator);
  const std::string_view before = input.substr(0, at);
  input = at == std::string_view::npos ? std::string_view() : input.substr(at + separator.size());
  return before;
}

class MapSink final : public glosaview::SiteSink {
 public:
  void Append(std::string_view bytes) override { Bytes += bytes; }
  std::string Bytes;
};

bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = common::DecodeUtf8(bytes).Length;
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

void CheckLinks(const std::map<std::string, std::string>& site, const std::string& name,
                const std::string& page) {
  constexpr std::string_view Href = "href=\"";
  for (std::size_t at = page.find(Href); at != std::string::npos; at = page.find(Href, at)) {
    at += Href.size();
    const std::string target = page.substr(at, page.find('"', at) - at);
    if (!site.contains(target))
      Broken("every link leads to a file of the site", name + ": " + target);
  }
}

void CheckSite(const glosaview::HelpFile& file) {
  const glosaview::HelpSite site(file);
  if (site.Count() != file.Topics.size() + 4) Broken("a page for each topic", "");
  std::map<std::string, std::string> files;
  for (std::size_t each = 0; each < site.Count(); ++each) {
    MapSink sink;
    site.Write(each, sink);
    const std::string& name = site.NameOf(each);
    if (!files.emplace(name, sink.Bytes).second) Broken("no two files alike", name);
    if (!IsUtf8(sink.Bytes)) Broken("every file is UTF-8", name);
    if (!sink.Bytes.starts_with(glosaview::MarkOf(name))) Broken("every file has its mark", name);
  }
  for (const auto& [name, bytes] : files) {
    if (name.ends_with(".html")) CheckLinks(files, name, bytes);
  }
  std::string_view data = files.at(glosaview::SearchData);
  data.remove_prefix(glosaview::MarkOf(glosaview::SearchData).size());
  if (!data.starts_with(SearchDataStart) || !data.ends_with(";\n")) {
    Broken("the search data is one assignment", std::string(data));
  }
  data.remove_prefix(SearchDataStart.size());
  data.remove_suffix(2);
  const nlohmann::json topics = nlohmann::json::parse(data, nullptr, false);
  if (!topics.is_array() || topics.size() != file.Topics.size()) {
    Broken("the search data has every topic", std::string(data));
  }
}

// Three bytes an event: what, and two numbers for it.
glosaview::Key KeyOf(uint8_t what, uint8_t a, uint8_t b, glosaview::ScreenSize size) {
  using glosaview::KeyName;
  static constexpr KeyName Named[] = {
      KeyName::Up,       KeyName::Down,      KeyName::Left,   KeyName::Right, KeyName::PageUp,
      KeyName::PageDown, KeyName::Home,      KeyName::End,    KeyName::Tab,   KeyName::BackTab,
      KeyName::Enter,    KeyName::Backspace, KeyName::Escape, KeyName::Back,  KeyName::Forward};
  static constexpr char32_t Typed[] = {U'/', U'n', U'N', U'i', U'g',      U'e', U'x', U'1',
                                       U'0', U' ', U'é', U'Ä', U'\u2500', U'a', U'q', U'Z'};
  const int column = a % (size.Columns + 2) - 1;
  const int row = b % (size.Rows + 2) - 1;
  switch (what % 6) {
    case 0:
      return glosaview::NamedKey(Named[a % std::size(Named)]);
    case 1:
      return glosaview::CharacterKey(Typed[a % std::size(Typed)]);
    case 2:
      return glosaview::MouseKey(KeyName::Click, column, row);
    case 3:
      return glosaview::MouseKey(KeyName::DoubleClick, column, row);
    default:
      return glosaview::MouseKey(b % 2 == 0 ? KeyName::WheelUp : KeyName::WheelDown, column, row);
  }
}

void CheckScreen(const glosaview::Browser& browser, const glosaview::HelpFile& file,
                 glosaview::ScreenSize size) {
  const glosaview::ScreenImage image = browser.Draw();
  if (image.Columns() != size.Columns || image.Rows() != size.Rows) {
    Broken("the screen is drawn at its size", std::to_string(image.Columns()));
  }
  if (browser.Current().Topic >= file.Topics.size()) Broken("the place is in the file", "");
}

void Browse(const glosaview::HelpFile& file, std::string_view events) {
  if (file.Topics.empty()) return;
  glosaview::ScreenSize size{80, 24};
  glosaview::Browser browser(file, 0, size);
  CheckScreen(browser, file, size);
  for (; events.size() >= 3; events.remove_prefix(3)) {
    const auto what = static_cast<uint8_t>(events[0]);
    const auto a = static_cast<uint8_t>(events[1]);
    const auto b = static_cast<uint8_t>(events[2]);
    if (what % 6 == 5 && a % 4 == 0) {
      size = {a % 150 + 1, b % 60 + 1};
      browser.Resize(size);
    } else if (!browser.Handle(KeyOf(what, a, b, size))) {
      return;
    }
    CheckScreen(browser, file, size);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view keys(reinterpret_cast<const char*>(data), size);
  std::string_view unit = Cut(keys, KeysSeparator);
  const std::string_view helpBytes = Cut(unit, UnitSeparator);
  glosaview::HelpFile file;
  try {
    // A name that is no UTF-8, as the user may give.
    file = glosaview::ParseHelpFile("FUZZ\x82\xFF.HLP", std::string(helpBytes));
  } catch (const glosaview::ReadError&) {
    return 0;
  }
  if (!unit.empty()) file.Names = glosaview::ParseUnit("FUZZ.PAS", unit).Names;
  CheckSite(file);
  Browse(file, keys);
  return 0;
}
