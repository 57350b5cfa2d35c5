/*
 * Runs the real pinwheel program against a private Xvfb server and reads its window back through
 * Xlib. The test polls until lit pixels appear, checks their colour and the window's shape, then
 * sends a key with xdotool and expects a clean exit with nothing on standard error. When
 * PINWHEEL_TEST_X11 is not defined, a test of the same name only reports a skip.
 */
#include "pinwheel/display/window_display.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "pinwheel/display/screen_image.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"

#ifdef PINWHEEL_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace pinwheel {
namespace {

using namespace std::chrono_literals;
using testing_support::ChildOptions;
using testing_support::ChildProcess;
using testing_support::FindOnPath;

#ifdef PINWHEEL_TEST_X11

// Whether the colour is one that palette entry 255 takes: every component
// a 6-bit value from 13 to 63 widened to 8 bits.
bool IsDrawingColour(const Rgb& colour) {
  // Dropping the low two bits gives the 6-bit value; widening it again must restore the same byte,
  // so 8-bit values that no palette component yields are rejected. A component of 51 fails at
  // once, since 51 >> 2 = 12.
  const auto fits = [](std::uint8_t component) {
    const std::uint8_t sixBits = component >> 2;
    return sixBits >= 13 && ExpandComponent(sixBits) == component;
  };
  return fits(colour.Red) && fits(colour.Green) && fits(colour.Blue);
}

// An Xvfb server of its own for the test, on a display number no other
// server holds.
class VirtualScreen {
 public:
  VirtualScreen() {
    // The process id spreads tests that run at once over the numbers 90 to 489: id 1234 starts at
    // 90 + 34 = 124. From there the search moves up past each number whose socket file exists.
    for (int number = 90 + getpid() % 400;; ++number) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) continue;
      DisplayName = ":" + std::to_string(number);
      break;
    }
    Server.emplace(std::vector<std::string>{"Xvfb", DisplayName, "-screen", "0", "1280x1024x24",
                                            "-nolisten", "tcp"},
                   ChildOptions::Unattended());
    // The server needs time before it accepts connections, so opening is retried every 50 ms.
    // After 20 s the connection stays null, which the test must check before calling the methods
    // that use it.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (ServerConnection == nullptr && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(50ms);
      ServerConnection = XOpenDisplay(DisplayName.c_str());
    }
  }
  ~VirtualScreen() {
    // This body runs before the Server member is destroyed, so the connection closes while its
    // server is still held.
    if (ServerConnection != nullptr) XCloseDisplay(ServerConnection);
  }
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  Display* Connection() const { return ServerConnection; }
  const std::string& Name() const { return DisplayName; }

  // The top-level window with that title, or 0.
  Window FindWindow(const std::string& title) const {
    Window root = DefaultRootWindow(ServerConnection);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    // Only direct children of the root are searched. No window manager is started on this server,
    // so nothing puts the program's window inside a frame window.
    if (XQueryTree(ServerConnection, root, &root, &parent, &children, &count) == 0) return 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
      char* name = nullptr;
      if (XFetchName(ServerConnection, children[i], &name) != 0 && name != nullptr) {
        if (title == name) found = children[i];
        XFree(name);
      }
    }
    // Xlib hands over both the list and each fetched name, and the caller has to free them.
    if (children != nullptr) XFree(children);
    return found;
  }

  // The colours of the window's pixels as the server holds them.
  std::vector<Rgb> Screenshot(Window window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(ServerConnection, window, &attributes);
    XImage* image = XGetImage(ServerConnection, window, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    std::vector<Rgb> pixels;
    if (image == nullptr) return pixels;
    for (int y = 0; y < attributes.height; ++y) {
      for (int x = 0; x < attributes.width; ++x) {
        // The shifts rely on the 24-bit depth the server was started with, red in the high byte:
        // 0xFCF8F4 gives 252, 248, 244.
        const unsigned long pixel = XGetPixel(image, x, y);
        pixels.push_back({static_cast<std::uint8_t>(pixel >> 16),
                          static_cast<std::uint8_t>(pixel >> 8), static_cast<std::uint8_t>(pixel)});
      }
    }
    XDestroyImage(image);
    return pixels;
  }

 private:
  std::string DisplayName;
  std::optional<ChildProcess> Server;
  Display* ServerConnection = nullptr;
};

TEST(WindowDisplayTest, ShowsThePointsInThePaletteColourAndEndsOnAKey) {
  if (!WindowDisplayBuilt()) GTEST_SKIP() << "built without SDL2: no window display";
  if (!FindOnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  if (!FindOnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  VirtualScreen screen;
  ASSERT_NE(screen.Connection(), nullptr) << "Xvfb did not start";
  // The X and GL libraries that SDL loads keep memory to the end, which a
  // leak-checking build would report as the program's own.
  ChildProcess pinwheel({PINWHEEL_BINARY},
                        ChildOptions()
                            .WithEnvironment({"DISPLAY=" + screen.Name(), "PINWHEEL_DISPLAY=window",
                                              "ASAN_OPTIONS=detect_leaks=0"})
                            .DiscardingOutput()
                            .WithErrors(testing_support::ChildErrors::Captured));
  Window window = 0;
  std::vector<Rgb> lit;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // Stops at the first screenshot with a pixel that is not black, when the program ends, or after
  // 30 s. The window is looked up until found, then its id is kept.
  while (lit.empty() && pinwheel.Running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(100ms);
    if (window == 0) window = screen.FindWindow("pinwheel");
    if (window == 0) continue;
    for (const Rgb& pixel : screen.Screenshot(window)) {
      if (pixel != Rgb{}) lit.push_back(pixel);
    }
  }
  ASSERT_NE(window, 0u) << "no window appeared";
  ASSERT_FALSE(lit.empty()) << "no lit pixel shown";
  for (const Rgb& pixel : lit) {
    ASSERT_TRUE(IsDrawingColour(pixel))
        << int{pixel.Red} << "," << int{pixel.Green} << "," << int{pixel.Blue};
    // Points are drawn by inverting bytes of 0 to 255, so lit pixels share one palette entry and
    // must share one colour.
    ASSERT_EQ(pixel, lit.front());
  }
  XWindowAttributes attributes{};
  XGetWindowAttributes(screen.Connection(), window, &attributes);
  // On the 1280x1024 screen the scale is min(1152 / 320, 921 / 240) = 3, so the window is 960x720
  // and both products are 2880.
  EXPECT_EQ(attributes.width * 3, attributes.height * 4);
  EXPECT_EQ(attributes.width % ScreenWidth, 0);

  // With no window manager to give the window the focus, xdotool sets it and waits for it before
  // typing; the space then ends the program's frame loop.
  ChildProcess key({"xdotool", "windowfocus", "--sync", std::to_string(window), "key", "space"},
                   ChildOptions::Unattended({"DISPLAY=" + screen.Name()}));
  EXPECT_EQ(key.Wait(10s).ExitCode, 0);
  const testing_support::ChildEnd end = pinwheel.Wait(10s);
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Errors, "") << "SDL or the libraries below it spoke";
}

#else

TEST(WindowDisplayTest, ShowsThePointsInThePaletteColourAndEndsOnAKey) {
  GTEST_SKIP() << "built without SDL2 or Xlib: the window cannot be tested";
}

#endif

}  // namespace
}  // namespace pinwheel
