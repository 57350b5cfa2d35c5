#include "glosaview/browser/help_surface.h"

#include "glosaview/browser/browser_texts.h"

namespace glosaview {
namespace {

// Reads the file anew when it has changed on disk or the reader asked;
// true when the window has something new to show.
bool FollowFile(Browser& browser, HelpReload& reload) {
  const FileNews news = reload.TakeNews();
  if (news == FileNews::Unwatched) browser.Note(browser_texts::Unwatched());
  if (!browser.TakeReloadAsk() && news != FileNews::Changed) return news == FileNews::Unwatched;
  if (const std::optional<std::string> problem = reload.ReadAgain()) {
    browser.Note(browser_texts::NotReloaded(*problem));
  } else {
    browser.Replace(reload.File());
  }
  return true;
}

}  // namespace

void RunBrowser(Browser& browser, HelpSurface& surface, HelpReload* reload) {
  surface.Show(browser.Draw());
  while (!surface.Stopped()) {
    const std::optional<TerminalEvent> event =
        surface.Next(browser.Typing(), reload ? reload->WakeDescriptor() : -1);
    if (event && event->Resized) {
      browser.Resize(surface.Size());
    } else if (event && !event->Woken && !browser.Handle(event->Pressed)) {
      return;
    }
    const bool followed = reload != nullptr && FollowFile(browser, *reload);
    if (event || followed) surface.Show(browser.Draw());
  }
}

}  // namespace glosaview
