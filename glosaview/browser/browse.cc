#include "glosaview/browser/browse.h"

#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <stdexcept>
#include <string>

#include "glosa/host/halt.h"
#include "glosaview/browser/browser.h"
#include "glosaview/browser/terminal_guard.h"
#include "glosaview/browser/terminal_screen.h"
#include "glosaview/reader/reader_texts.h"

namespace glosaview {
namespace {

constexpr int ExitFailure = 1;

bool IsNumber(std::string_view text) {
  return !text.empty() && text.size() <= 5 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::size_t> TopicNamed(const HelpFile& file, std::string_view wanted) {
  if (IsNumber(wanted)) {
    const long context = std::stol(std::string(wanted));
    if (context <= 0xFFFF) {
      if (auto topic = TopicOfContext(file, static_cast<uint16_t>(context))) return topic;
    }
  }
  const std::optional<uint16_t> context = ContextOfName(file, wanted);
  return context ? TopicOfContext(file, *context) : std::nullopt;
}

// The browser's loop: draw, wait for an event, act on it.
int RunOnTerminal(const HelpFile& file, std::size_t topic) {
  TerminalGuard guard(STDOUT_FILENO);
  TerminalScreen screen;
  guard.SetLeaveSequence(screen.LeaveSequence());
  Browser browser(file, topic, screen.Size());
  screen.Show(browser.Draw());
  while (!TerminalGuard::StopRequested()) {
    const std::optional<TerminalEvent> event = screen.Next();
    if (!event) continue;
    if (event->Resized) {
      browser.Resize(screen.Size());
    } else if (!browser.Handle(event->Pressed)) {
      break;
    }
    screen.Show(browser.Draw());
  }
  screen.Close();
  return TerminalGuard::StopRequested() ? glosa::InterruptExitCode : 0;
}

}  // namespace

std::optional<std::size_t> StartTopic(const HelpFile& file,
                                      std::optional<std::string_view> wanted) {
  if (file.Topics.empty()) return std::nullopt;
  if (!wanted) return 0;
  return TopicNamed(file, *wanted);
}

int Browse(const HelpFile& file, std::optional<std::string_view> wanted, std::ostream& err) {
  const std::optional<std::size_t> topic = StartTopic(file, wanted);
  if (!topic) {
    const std::string problem = file.Topics.empty() ? std::string("le fichier n'a aucun sujet")
                                                    : "aucun sujet n'a le numéro ou le nom « " +
                                                          std::string(*wanted) + " »";
    err << reader_texts::ErrorLine(file.FileName, std::nullopt, problem) << '\n';
    return ExitFailure;
  }
  std::setlocale(LC_ALL, "");
  try {
    return RunOnTerminal(file, *topic);
  } catch (const std::runtime_error& error) {
    err << reader_texts::ErrorLine(file.FileName, std::nullopt, error.what()) << '\n';
    return ExitFailure;
  }
}

}  // namespace glosaview
