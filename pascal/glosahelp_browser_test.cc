// The Pascal window's logic held against glosaview's browser: the same
// keys on the same files give the same window, cell by cell and look by
// look, through references, history, searches, the list of topics, the
// prompts and the mouse. The status line's keys differ only in the one
// that leaves (Esc closes the window where q quits the browser), so it is
// left out while it shows them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "glosaview/browser/browser.h"
#include "glosaview/decompile/random_source_testing.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/unit_names.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using nlohmann::json;

// Random sources, compiled from seeds 1 to 40; the example source is run besides.
constexpr int Files = 40;
constexpr int KeysAFile = 60;

// One key as both windows take it: its word for the Pascal program, and
// the browser's key.
struct Stroke {
  // Must name the same key as Pressed, or the two windows part from this step on.
  std::string Word;
  Key Pressed;
};

Stroke Named(const char* word, KeyName name) {
  return {word, NamedKey(name)};
}

Stroke Typed(char32_t character) {
  return {"c" + std::to_string(static_cast<uint32_t>(character)), CharacterKey(character)};
}

// Keys that move about much, words that searches and the list find, and
// now and then Esc, which closes both.
std::vector<Stroke> RandomStrokes(std::mt19937& random, ScreenSize size) {
  const std::vector<Stroke> named = {
      Named("Tab", KeyName::Tab),         Named("BackTab", KeyName::BackTab),
      Named("Enter", KeyName::Enter),     Named("Backspace", KeyName::Backspace),
      Named("Back", KeyName::Back),       Named("Forward", KeyName::Forward),
      Named("Up", KeyName::Up),           Named("Down", KeyName::Down),
      Named("PageUp", KeyName::PageUp),   Named("PageDown", KeyName::PageDown),
      Named("Home", KeyName::Home),       Named("End", KeyName::End),
      Named("WheelUp", KeyName::WheelUp), Named("WheelDown", KeyName::WheelDown),
      Named("Left", KeyName::Left),       Named("Right", KeyName::Right),
  };
  // The characters /, n, N, i and g stand in it twice, so each is drawn twice as often as, say, x.
  const std::u32string characters = U"/nNig/nNig0123 textheméÉAZ";
  std::vector<Stroke> strokes;
  for (int stroke = 0; stroke < KeysAFile; ++stroke) {
    // Of 40 values, 18 give a named key, 16 a character, 5 the mouse and 1 Escape, so 60 strokes
    // hold one or two Escapes on average.
    const auto kind = random() % 40;
    if (kind < 18) {
      strokes.push_back(named[random() % named.size()]);
    } else if (kind < 34) {
      strokes.push_back(Typed(characters[random() % characters.size()]));
    } else if (kind < 39) {
      // From 0 to the width less one, so the mouse stays within the window; the row likewise.
      const int column = static_cast<int>(random() % static_cast<unsigned>(size.Columns));
      const int row = static_cast<int>(random() % static_cast<unsigned>(size.Rows));
      const bool twice = random() % 2 == 0;
      // A click at column 12, row 3 is k12,3, a double click d12,3.
      strokes.push_back({(twice ? "d" : "k") + std::to_string(column) + "," + std::to_string(row),
                         MouseKey(twice ? KeyName::DoubleClick : KeyName::Click, column, row)});
    } else {
      strokes.push_back(Named("Escape", KeyName::Escape));
    }
  }
  return strokes;
}

json Window(const ScreenImage& image) {
  json rows = json::array();
  json looks = json::array();
  for (int row = 0; row < image.Rows(); ++row) {
    rows.push_back(image.RowText(row));
    std::string kinds;
    for (int column = 0; column < image.Columns(); ++column) {
      // One letter a cell: style 0 is a, style 2 is c. The order of the styles is therefore part
      // of what the Pascal program's output must match.
      kinds += static_cast<char>('a' + static_cast<int>(image.At(column, row).Style));
    }
    looks.push_back(kinds);
  }
  json cursor = nullptr;
  // A pair of column and row; the cursor stays null when the image has none.
  if (image.Cursor) cursor = {image.Cursor->Column, image.Cursor->Row};
  return {{"rows", rows}, {"looks", looks}, {"cursor", cursor}};
}

// The window without the status line while it shows the keys.
json Comparable(json window) {
  // The entry for a closed window has no rows to look at.
  if (window.contains("closed")) return window;
  const std::string status = window["rows"].back();
  // Fermer is the Pascal window's word, Quitter the browser's. If only one side shows its keys,
  // only that side loses a row, and the comparison still fails.
  if (status.find("Fermer") != std::string::npos || status.find("Quitter") != std::string::npos) {
    window["rows"].erase(window["rows"].size() - 1);
    window["looks"].erase(window["looks"].size() - 1);
  }
  return window;
}

struct Subject {
  std::string Name;
  testing_support::CompiledHelp Compiled;
};

// Draws the browser's windows first, one before any key and one after each, then runs the Pascal
// program on the same strokes and compares its output line by line. The start topic, the size and
// the strokes come from the shared generator in that order, so a new draw in between changes all
// that follow.
void ExpectSameWindows(const Subject& subject, std::mt19937& random) {
  SCOPED_TRACE(subject.Name);
  HelpFile file = ParseHelpFile("CASE.HLP", subject.Compiled.HelpFile);
  file.Names = ParseUnit("CASE.PAS", subject.Compiled.Unit).Names;
  std::vector<std::size_t> numbered;
  for (std::size_t topic = 0; topic < file.Topics.size(); ++topic) {
    // The program is told where to start by a context number, so only topics that have one will
    // do.
    if (!file.Topics[topic].Contexts.empty()) numbered.push_back(topic);
  }
  if (numbered.empty()) return;
  const uint16_t context = file.Topics[numbered[random() % numbered.size()]].Contexts.front();
  const std::vector<ScreenSize> sizes = {{76, 22}, {40, 12}, {20, 6}, {11, 5}};
  const ScreenSize size = sizes[random() % sizes.size()];
  const std::vector<Stroke> strokes = RandomStrokes(random, size);

  // The context was taken from this file's own topics, so the lookup finds one.
  Browser browser(file, *TopicOfContext(file, context), size);
  std::vector<json> expected = {Comparable(Window(browser.Draw()))};
  for (const Stroke& stroke : strokes) {
    // The browser has closed: one last entry says so, and later strokes are expected to bring no
    // more lines.
    if (!browser.Handle(stroke.Pressed)) {
      expected.push_back({{"closed", true}});
      break;
    }
    expected.push_back(Comparable(Window(browser.Draw())));
  }

  ::testing_support::TemporaryDirectory folder;
  folder.Write("case.hlp", subject.Compiled.HelpFile);
  folder.Write("case.pas", subject.Compiled.Unit);
  std::vector<std::string> arguments = {GLOSAHELP_KEYS, folder.At("case.hlp"),
                                        std::to_string(context), std::to_string(size.Columns),
                                        std::to_string(size.Rows)};
  // Every stroke is passed, also those after the one that closes; the program has to stop printing
  // there by itself.
  for (const Stroke& stroke : strokes) arguments.push_back(stroke.Word);
  const ::testing_support::ChildEnd end = ::testing_support::RunProgram(
      arguments,
      ::testing_support::ChildOptions().WithErrors(::testing_support::ChildErrors::Captured));
  // A failure here leaves this function only; the test goes on with the next subject.
  ASSERT_EQ(end.ExitCode, 0) << end.Errors;
  std::istringstream lines(end.Output);
  std::size_t step = 0;
  for (std::string line; std::getline(lines, line); ++step) {
    // Stops a program that prints too many lines before expected is read past its end.
    ASSERT_LT(step, expected.size());
    ASSERT_EQ(Comparable(json::parse(line)), expected[step])
        << "after " << step << " keys, the last " << (step ? strokes[step - 1].Word : "none");
  }
  // Catches the opposite, a program that stops early: each line it did print may have matched.
  EXPECT_EQ(step, expected.size());
}

TEST(GlosahelpBrowserTest, AnswersRandomKeysAsTheBrowserDoes) {
  // A fixed seed, and plain remainders of the generator's values, give the same strokes on every
  // run.
  std::mt19937 random(2024);
  const Subject example = {
      "tinyed", testing_support::CompileWithGlosa(testing_support::ExampleSource(), "CASE")};
  // The example is compiled once and run five times; the generator goes on between runs, so start,
  // size and keys are drawn anew.
  std::vector<Subject> subjects(5, example);
  for (uint32_t seed = 1; seed <= Files; ++seed) {
    subjects.push_back(
        {"random-" + std::to_string(seed),
         testing_support::CompileWithGlosa(testing_support::RandomSource(seed), "CASE")});
  }
  for (const Subject& subject : subjects) ExpectSameWindows(subject, random);
}

}  // namespace
}  // namespace glosaview
