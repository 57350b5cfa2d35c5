#include "glosaview/browser/help_surface.h"

namespace glosaview {

void RunBrowser(Browser& browser, HelpSurface& surface) {
  surface.Show(browser.Draw());
  while (!surface.Stopped()) {
    const std::optional<TerminalEvent> event = surface.Next(browser.Typing());
    if (!event) continue;
    if (event->Resized) {
      browser.Resize(surface.Size());
    } else if (!browser.Handle(event->Pressed)) {
      return;
    }
    surface.Show(browser.Draw());
  }
}

}  // namespace glosaview
