/*
 * Plays saves of a help file on an in-memory host and checks what HelpReload reports and holds
 * after each, then runs the window's loop over a scripted surface to see the new text reach the
 * screen. The fixture owns the host and the first file, and a HelpReload only borrows them, so it
 * must not outlive the fixture. A change is played first, then taken with TakeNews, then read with
 * ReadAgain; TakeNews alone leaves File as it was.
 */
#include "glosaview/browser/help_reload.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "glosa/host/memory_host.h"
#include "glosaview/browser/help_surface.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"

namespace glosaview {
namespace {

using glosa::FileChange;
using glosa::MemoryHost;
using testing_support::CompileWithGlosa;

std::string Compiled(const std::string& text) {
  return CompileWithGlosa(".topic Start=3\r\n" + text + "\r\n").HelpFile;
}

// The host's clock counts in thousandths of the milliseconds given here: 30 becomes 30000.
MemoryHost::PlayedChange Saved(int64_t milliseconds, FileChange change, std::string contents) {
  return {milliseconds * 1000, change, "DEMO.HLP", std::move(contents)};
}

class HelpReloadTest : public testing::Test {
 protected:
  HelpReloadTest() {
    // The file has to be there before ReadHelpFile looks for it on the next line.
    Host.AddFile("DEMO.HLP", Compiled("First."));
    First = ReadHelpFile(Host, "demo.hlp");
  }

  HelpReload Follow() {
    // The reading goes back to Host at each call, so it finds whatever contents the test has put
    // there by then.
    return HelpReload(Host, "demo.hlp", *First, [this] { return ReadHelpFile(Host, "demo.hlp"); });
  }

  MemoryHost Host;
  std::optional<HelpFile> First;
};

// Each save is one change, once the writes close behind it have come; a
// file that cannot be read leaves the one shown and says why. (Changes
// played at 0 have come by the time they are looked for.)
TEST_F(HelpReloadTest, ReadsTheFileAnewAfterEachSettledChange) {
  HelpReload reload = Follow();
  EXPECT_EQ(Host.WatchedName(), "DEMO.HLP");
  EXPECT_EQ(reload.TakeNews(), FileNews::None);
  // These four octets are no help file: were the news given before the second write came, the
  // ReadAgain below would fail.
  Host.PlayFileChange(Saved(0, FileChange::Written, "ZKQW"));
  Host.PlayFileChange(Saved(30, FileChange::Written, Compiled("Second.")));
  EXPECT_EQ(reload.TakeNews(), FileNews::Changed);
  // The second write comes at 30000, so the wait ran 50000 beyond it, counted from the last write
  // and not from the first.
  EXPECT_EQ(Host.Clock(), 80000);
  EXPECT_EQ(reload.ReadAgain(), std::nullopt);
  EXPECT_EQ(TopicText(reload.File().Topics[0]), "Second. ");

  Host.PlayFileChange(Saved(0, FileChange::Renamed, "ZKQW"));
  EXPECT_EQ(reload.TakeNews(), FileNews::Changed);
  EXPECT_EQ(reload.ReadAgain(),
            "demo.hlp, octet 0: fichier de 4 octets, trop court pour "
            "l'en-tête de 12 octets d'un fichier d'aide");
  EXPECT_EQ(TopicText(reload.File().Topics[0]), "Second. ");

  // The watch ends here, but the contents change too: the news is told once, and ReadAgain still
  // works without a watch.
  Host.PlayFileChange(Saved(0, FileChange::Lost, Compiled("Third.")));
  EXPECT_EQ(reload.TakeNews(), FileNews::Unwatched);
  EXPECT_EQ(reload.TakeNews(), FileNews::None);
  EXPECT_EQ(reload.WakeDescriptor(), -1);
  EXPECT_EQ(reload.ReadAgain(), std::nullopt);
  EXPECT_EQ(TopicText(reload.File().Topics[0]), "Third. ");
  // The file read passes to the caller, who must keep it for as long as reload.File() is used,
  // since that still refers to it.
  const std::unique_ptr<HelpFile> last = reload.TakeFileRead();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(TopicText(last->Topics[0]), "Third. ");
  EXPECT_EQ(TopicText(First->Topics[0]), "First. ");
}

TEST_F(HelpReloadTest, AFileThatCannotBeWatchedIsStillReadWhenAsked) {
  // Set before Follow, because the watch begins in HelpReload's constructor.
  Host.FailCall(glosa::HostOperation::Watch, 1, glosa::HostAccessDenied);
  HelpReload reload = Follow();
  Host.AddFile("DEMO.HLP", Compiled("Second."));
  EXPECT_EQ(reload.TakeNews(), FileNews::None);
  EXPECT_EQ(reload.ReadAgain(), std::nullopt);
  EXPECT_EQ(TopicText(reload.File().Topics[0]), "Second. ");
}

// A surface that gives its events in turn, each after what the test does
// to the file first, then stops; the first line of each screen it showed.
struct Step {
  // Nothing here plays a wait that ended without an event.
  std::optional<TerminalEvent> Event;
  std::function<void()> Before = [] {};
};

class PlayedSurface : public HelpSurface {
 public:
  explicit PlayedSurface(std::deque<Step> steps) : Steps(std::move(steps)) {}

  ScreenSize Size() const override { return {40, 6}; }
  void Show(const ScreenImage& image) override { Shown.push_back(image.RowText(1)); }
  std::optional<TerminalEvent> Next(bool, int) override {
    Step step = std::move(Steps.front());
    Steps.pop_front();
    // Runs before the event is handed over, so the loop finds the file already changed when it
    // acts on that event.
    step.Before();
    return step.Event;
  }
  // RunBrowser asks this before each Next, which keeps Next from taking a step out of an empty
  // queue.
  bool Stopped() const override { return Steps.empty(); }

  std::deque<Step> Steps;
  std::vector<std::string> Shown;
};

TEST_F(HelpReloadTest, TheWindowShowsTheFileReadAnewWhenItChangesOrWhenAsked) {
  HelpReload reload = Follow();
  Host.PlayFileChange(Saved(0, FileChange::Renamed, Compiled("Second.")));
  // Three screens come of the first drawing and three steps: the wake finds the change and draws
  // "Second.", the empty wait brings no news and draws nothing, and the r key reads and draws
  // "Third.".
  PlayedSurface surface({
      {TerminalEvent{false, {}, true}},
      {std::nullopt},
      {TerminalEvent{false, CharacterKey(U'r'), false},
       [this] { Host.AddFile("DEMO.HLP", Compiled("Third.")); }},
  });
  BrowserOptions options;
  options.Reloads = true;
  Browser browser(reload.File(), 0, surface.Size(), options);
  RunBrowser(browser, surface, &reload);
  EXPECT_EQ(surface.Shown, (std::vector<std::string>{"║ First.                               ║",
                                                     "║ Second.                              ║",
                                                     "║ Third.                               ║"}));
}

}  // namespace
}  // namespace glosaview
