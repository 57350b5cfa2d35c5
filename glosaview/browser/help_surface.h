#ifndef GLOSAVIEW_BROWSER_HELP_SURFACE_H
#define GLOSAVIEW_BROWSER_HELP_SURFACE_H

#include <optional>

#include "glosaview/browser/browser.h"
#include "glosaview/browser/curses_keys.h"
#include "glosaview/browser/help_reload.h"
#include "glosaview/browser/screen_image.h"

namespace glosaview {

// Where a help window shows: the whole terminal, or a part of a program's
// screen. Sizes and positions are the window's own, from its top left cell.
class HelpSurface {
 public:
  virtual ~HelpSurface() = default;

  virtual ScreenSize Size() const = 0;
  virtual void Show(const ScreenImage& image) = 0;
  // The next event, or nothing after a short wait; typing: a prompt of the
  // window takes characters. The wait ends early, Woken, when wake (when
  // not -1) has something to read, where the surface can tell.
  virtual std::optional<TerminalEvent> Next(bool typing, int wake) = 0;
  // A signal has asked the window to end.
  virtual bool Stopped() const = 0;
};

// The window's loop: draw, wait for an event, act on it, until the reader
// leaves or a signal asks it to end. With reload, the window follows its
// file on disk: read anew after each change of it, and when the reader
// asks; a file that cannot be read leaves the one shown, and the status
// line says why.
void RunBrowser(Browser& browser, HelpSurface& surface, HelpReload* reload = nullptr);

}  // namespace glosaview

#endif
