#ifndef GLOSAVIEW_BROWSER_TERMINAL_SCREEN_H
#define GLOSAVIEW_BROWSER_TERMINAL_SCREEN_H

#include <optional>
#include <string>

#include "glosaview/browser/curses_keys.h"
#include "glosaview/browser/curses_painter.h"
#include "glosaview/browser/help_surface.h"
#include "glosaview/browser/window_settings.h"

struct screen;

namespace glosaview {

// The whole terminal as ncursesw runs it, on standard input and output: the
// screen drawn in the window's looks, keys and the mouse read, the terminal
// given back by Close (or at the end of the object) as it was found.
class TerminalScreen : public HelpSurface {
 public:
  // Takes the terminal over; fails with std::runtime_error (a French
  // message) when there is none to take. Stops come from TerminalGuard.
  explicit TerminalScreen(const WindowSettings& settings = {});
  ~TerminalScreen() override;
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // The escapes that give the terminal back, for a crash to write.
  std::string LeaveSequence() const;

  ScreenSize Size() const override;
  void Show(const ScreenImage& image) override;
  std::optional<TerminalEvent> Next(bool typing, int wake) override;
  bool Stopped() const override;
  void Close();

 private:
  // The screen library's, while the terminal is taken over.
  struct screen* Screen = nullptr;
  std::optional<CursesKeys> Keys;
  std::optional<CursesPainter> Painter;
};

}  // namespace glosaview

#endif
