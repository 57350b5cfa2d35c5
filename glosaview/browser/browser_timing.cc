// Times the browser's own work on a help file, without a terminal: reading
// the file and its unit, the first screen, searches, the next hit and the
// list of topics, each as the keys would ask for it. browser_timing.py runs
// it on a generated file of 8000 topics.
//
// Usage: glosaview_browser_timing FILE.HLP [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "glosa/host/real_host.h"
#include "glosaview/browser/browser.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/unit_names.h"

namespace {

using glosaview::Browser;
using glosaview::CharacterKey;
using glosaview::HelpFile;
using glosaview::KeyName;
using glosaview::NamedKey;

double Milliseconds(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void Report(const char* name, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("  %-36s min %7.2f  median %7.2f  max %7.2f\n", name, times.front(),
              times[times.size() / 2], times.back());
}

HelpFile Read(const char* name) {
  glosa::RealHost host;
  HelpFile file = glosaview::ReadHelpFile(host, name);
  file.Names = glosaview::ReadUnitBeside(host, name).Names;
  return file;
}

void Type(Browser& browser, const std::u32string& text) {
  for (char32_t character : text) browser.Handle(CharacterKey(character));
}

// What one search costs: the keys, then the screen drawn again.
double Search(Browser& browser, const std::u32string& word) {
  Type(browser, U"/" + word);
  return Milliseconds([&] {
    browser.Handle(NamedKey(KeyName::Enter));
    browser.Draw();
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: glosaview_browser_timing FILE.HLP [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(std::stoi(argv[2]), 1) : 21;
  std::vector<double> reading, opening, common, rare, absent, next, list;
  for (int run = 0; run < runs; ++run) {
    HelpFile file;
    reading.push_back(Milliseconds([&] { file = Read(argv[1]); }));
    std::optional<Browser> browser;
    opening.push_back(Milliseconds([&] {
      browser.emplace(file, 0, glosaview::ScreenSize{80, 24});
      browser->Draw();
    }));
    // The first search folds the texts of all topics; the next ones do not.
    common.push_back(Search(*browser, U"text"));
    next.push_back(Milliseconds([&] {
      browser->Handle(CharacterKey('n'));
      browser->Draw();
    }));
    rare.push_back(Search(*browser, U"farewell"));
    absent.push_back(Search(*browser, U"nowhere"));
    list.push_back(Milliseconds([&] {
      browser->Handle(CharacterKey('i'));
      browser->Draw();
    }));
    if (run == 0) {
      std::printf("%zu topics, %d bytes; %d runs, in ms\n", file.Topics.size(), file.FileSize,
                  runs);
    }
  }
  Report("read the file and its unit", reading);
  Report("first screen (layout, draw)", opening);
  Report("first search, a word of every topic", common);
  Report("next hit (n), in another topic", next);
  Report("search, a word of the last topic", rare);
  Report("search, a word that is nowhere", absent);
  Report("list of all topics (i)", list);
  return 0;
}
