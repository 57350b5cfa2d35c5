#ifndef GLOSAVIEW_BROWSER_PROGRAM_WINDOW_H
#define GLOSAVIEW_BROWSER_PROGRAM_WINDOW_H

#include <memory>
#include <optional>

#include "glosaview/browser/curses_keys.h"
#include "glosaview/browser/curses_painter.h"
#include "glosaview/browser/curses_window.h"
#include "glosaview/browser/help_surface.h"
#include "glosaview/browser/program_screen.h"
#include "glosaview/browser/window_settings.h"

namespace glosaview {

// A help window over a running program's curses screen, at the place the
// program gave, following the screen's size; clicks outside it do nothing.
// When it ends, the program's screen and modes are as they were (see
// ProgramScreen).
class ProgramWindow : public HelpSurface {
 public:
  // Fails with std::runtime_error when curses cannot make its windows.
  explicit ProgramWindow(const WindowSettings& settings);
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  ScreenSize Size() const override;
  void Show(const ScreenImage& image) override;
  std::optional<TerminalEvent> Next(bool typing, int wake) override;
  bool Stopped() const override { return false; }

 private:
  struct DeleteWindow {
    void operator()(CursesWindow* window) const;
  };
  using WindowHandle = std::unique_ptr<CursesWindow, DeleteWindow>;

  // The window at its place for the screen's size now.
  void Place();

  WindowPlace Placing;
  // Made first and ended last: it notes the program's screen before the
  // window changes anything, and puts it back after the window is gone.
  ProgramScreen Program;
  // Keys are read through a pad, which curses never shows nor echoes to.
  WindowHandle Input;
  std::optional<CursesKeys> Keys;
  CursesPainter Painter;
  WindowHandle Window;
  ScreenArea Area;
  bool Moved = false;
};

}  // namespace glosaview

#endif
