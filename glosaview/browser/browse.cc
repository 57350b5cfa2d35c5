/*
 * Starts the full-terminal browser on a help file and turns the way it ended into an exit code.
 * The topic is settled before the terminal is touched, so a start that cannot be found is reported
 * as a plain error line. Both forms of Browse share one path and differ only in whether a reload
 * goes along to the window.
 */
#include "glosaview/browser/browse.h"

#include <unistd.h>

#include <clocale>
#include <stdexcept>
#include <string>

#include "glosa/host/halt.h"
#include "glosaview/browser/browser_texts.h"
#include "glosaview/browser/help_window.h"
#include "glosaview/browser/search_fold.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/text_language.h"

namespace glosaview {
namespace {

constexpr int ExitFailure = 1;

// The browser on the terminal until the reader quits; 255 when a signal
// ended it.
int RunOnTerminal(const HelpFile& file, std::size_t topic, HelpReload* reload) {
  // The window speaks as the run does (--lang).
  WindowSettings settings;
  settings.Language = ChosenTextLanguage();
  const WindowEnd end = BrowseWholeTerminal(file, topic, settings, BrowserOptions{}, {}, reload);
  return end.StopSignal ? glosa::InterruptExitCode : 0;
}

int BrowseFrom(const HelpFile& file, std::optional<std::string_view> wanted, std::ostream& err,
               HelpReload* reload) {
  const std::optional<std::size_t> topic = StartTopic(file, wanted);
  if (!topic) {
    // wanted can be dereferenced here: with topics present, StartTopic returns nothing only when a
    // start was asked for.
    const std::string problem =
        file.Topics.empty() ? browser_texts::NoTopics() : browser_texts::StartTopicMissing(*wanted);
    err << reader_texts::ErrorLine(file.FileName, std::nullopt, problem) << '\n';
    return ExitFailure;
  }
  // Has to come before curses starts, which takes the character encoding of the terminal from the
  // locale.
  std::setlocale(LC_ALL, "");
  try {
    return RunOnTerminal(file, *topic, reload);
  } catch (const std::runtime_error& error) {
    err << reader_texts::ErrorLine(file.FileName, std::nullopt, error.what()) << '\n';
    return ExitFailure;
  }
}

}  // namespace

std::optional<std::size_t> StartTopic(const HelpFile& file,
                                      std::optional<std::string_view> wanted) {
  if (file.Topics.empty()) return std::nullopt;
  if (!wanted) return 0;
  // The typed start is turned into code page 850 before the lookup; text that cannot be turned
  // gives no topic.
  const std::optional<std::string> typed = Cp850OfTyped(*wanted);
  return typed ? TopicOfNumberOrName(file, *typed) : std::nullopt;
}

int Browse(const HelpFile& file, std::optional<std::string_view> wanted, std::ostream& err) {
  return BrowseFrom(file, wanted, err, nullptr);
}

int Browse(HelpReload& reload, std::optional<std::string_view> wanted, std::ostream& err) {
  return BrowseFrom(reload.File(), wanted, err, &reload);
}

}  // namespace glosaview
