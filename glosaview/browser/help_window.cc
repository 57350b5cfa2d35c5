/*
 * Opens a browser over the whole terminal or over a running program's curses screen, runs its loop
 * until the reader leaves or a signal ends it, and returns the last place. ShowHelpWindow picks
 * between the two. What is changed for the window's time is held by local objects, so the order of
 * their declarations is the reverse of the order of restoring, on exceptions too.
 */
#include "glosaview/browser/help_window.h"

#include <unistd.h>

#include <clocale>
#include <cstring>
#include <string>
#include <utility>

#include "glosaview/browser/help_surface.h"
#include "glosaview/browser/program_window.h"
#include "glosaview/browser/terminal_guard.h"
#include "glosaview/browser/terminal_screen.h"

// Wide characters, and functions rather than macros for the short names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

namespace glosaview {
namespace {

BrowserOptions OptionsOf(const WindowSettings& settings, Closing leaving) {
  return BrowserOptions{leaving, settings.StatusText, false};
}

// The characters of a program that never chose a locale are the
// environment's, for the time of the window.
class TerminalLocale {
 public:
  TerminalLocale() {
    // A null locale only asks for the current one and changes nothing.
    const char* now = std::setlocale(LC_CTYPE, nullptr);
    if (now == nullptr || (std::strcmp(now, "C") != 0 && std::strcmp(now, "POSIX") != 0)) return;
    // Copied, since the next setlocale may overwrite the string that now points to.
    Before = now;
    std::setlocale(LC_CTYPE, "");
  }
  ~TerminalLocale() {
    // Before is empty when the constructor left the locale alone, and then there is nothing to put
    // back.
    if (!Before.empty()) std::setlocale(LC_CTYPE, Before.c_str());
  }
  TerminalLocale(const TerminalLocale&) = delete;
  TerminalLocale& operator=(const TerminalLocale&) = delete;

 private:
  std::string Before;
};

WindowEnd OverProgram(const HelpFile& file, std::size_t topic, const WindowSettings& settings,
                      std::u32string note, HelpReload* reload) {
  ProgramWindow window(settings);
  BrowserOptions options = OptionsOf(settings, Closing::Close);
  options.Reloads = reload != nullptr;
  Browser browser(file, topic, window.Size(), options);
  if (!note.empty()) browser.Note(std::move(note));
  RunBrowser(browser, window, reload);
  return WindowEnd{browser.Current(), std::nullopt};
}

}  // namespace

WindowEnd BrowseWholeTerminal(const HelpFile& file, std::size_t topic,
                              const WindowSettings& settings, BrowserOptions options,
                              std::u32string note, HelpReload* reload) {
  const ScopedTextLanguage language(settings.Language);
  // Declared before the screen, so that it is destroyed after it, even when the browser throws.
  TerminalGuard guard(STDOUT_FILENO);
  TerminalScreen screen(settings);
  guard.SetLeaveSequence(screen.LeaveSequence());
  options.Reloads = reload != nullptr;
  Browser browser(file, topic, screen.Size(), std::move(options));
  if (!note.empty()) browser.Note(std::move(note));
  RunBrowser(browser, screen, reload);
  screen.Close();
  return WindowEnd{browser.Current(), TerminalGuard::StopRequested()};
}

WindowEnd ShowHelpWindow(const HelpFile& file, std::size_t topic, const WindowSettings& settings,
                         std::u32string note, HelpReload* reload) {
  const ScopedTextLanguage language(settings.Language);
  // stdscr is null until curses is started; a program that has called endwin still has one, and
  // ProgramScreen deals with that.
  if (stdscr != nullptr) return OverProgram(file, topic, settings, std::move(note), reload);
  // Must precede the TerminalScreen made in the call below: curses expects the locale to be set
  // before it starts.
  const TerminalLocale locale;
  return BrowseWholeTerminal(file, topic, settings, OptionsOf(settings, Closing::Quit),
                             std::move(note), reload);
}

}  // namespace glosaview
