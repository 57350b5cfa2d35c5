#ifndef GLOSAVIEW_BROWSER_HELP_WINDOW_H
#define GLOSAVIEW_BROWSER_HELP_WINDOW_H

#include <cstddef>
#include <optional>
#include <string>

#include "glosaview/browser/browser.h"
#include "glosaview/browser/help_reload.h"
#include "glosaview/browser/history.h"
#include "glosaview/browser/window_settings.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// How a help window ended: where the reader was, and the signal that ended
// it, if one did.
struct WindowEnd {
  Place Last;
  std::optional<int> StopSignal;
};

// The browser over the whole terminal, on standard input and output, from
// topic (note said first in its status line): the terminal is given back as
// it was found on every way out. SIGINT, SIGTERM and SIGHUP end it; a
// crash gives the terminal back before the signal ends the program. Its
// texts are in the settings' language. Fails with std::runtime_error (a
// message in that language) without a terminal. With reload, whose File is
// file, the window follows the file on disk (see RunBrowser), and Last is a
// place of reload's File at the end.
WindowEnd BrowseWholeTerminal(const HelpFile& file, std::size_t topic,
                              const WindowSettings& settings, BrowserOptions options,
                              std::u32string note = {}, HelpReload* reload = nullptr);

// A program's help window, from topic: over its curses screen when it has
// one (Esc closes it), else over the whole terminal (q quits it too), in
// the program's locale or, when that is the C locale, the environment's,
// and in the settings' language. Fails with std::runtime_error (a message
// in that language).
WindowEnd ShowHelpWindow(const HelpFile& file, std::size_t topic, const WindowSettings& settings,
                         std::u32string note, HelpReload* reload = nullptr);

}  // namespace glosaview

#endif
