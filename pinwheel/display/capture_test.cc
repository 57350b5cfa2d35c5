/*
 * Runs the built program as a child process and checks the pictures it writes, its exit codes and
 * its messages. The expected pictures come from running the same effect in this process on a
 * virtual clock, so the two runs must agree pixel for pixel. Each test has a directory of its own,
 * removed before and after.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "pinwheel/display/frame_capture.h"
#include "pinwheel/display/frame_limit.h"
#include "pinwheel/display/screen_image.h"
#include "pinwheel/display/testing/png_reader.h"
#include "pinwheel/effect/pinwheel_run.h"
#include "pinwheel/machine/virtual_clock.h"
#include "testing/child_process.h"

namespace pinwheel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::ChildOptions;
using testing_support::ChildProcess;

class CaptureTest : public ::testing::Test {
 protected:
  CaptureTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests that run at the same time out of each other's files.
    Directory = fs::temp_directory_path() /
                ("pinwheel-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(Directory);
  }
  ~CaptureTest() override { fs::remove_all(Directory); }

  // The screens the program shows at its input status checks, taken in
  // this process.
  static std::vector<ScreenImage> ScreensAtChecks(unsigned long frames) {
    struct Screens : PcListener {
      std::vector<ScreenImage> Taken;
      void OnInputStatusCheck(Pc& machine) override { Taken.push_back(TakeScreenImage(machine)); }
    } screens;
    VirtualClock clock;
    Pc machine(clock);
    // The key that this limit types is what ends Execute, so the number of screens taken equals
    // the number of frames.
    FrameLimit limit(frames);
    machine.AddListener(screens);
    machine.AddListener(limit);
    machine.Execute(RunPinwheel);
    return screens.Taken;
  }

  fs::path Directory;
};

TEST_F(CaptureTest, HeadlessRunWritesOneRgbPictureAfterEachFrame) {
  ChildProcess pinwheel({PINWHEEL_BINARY},
                        ChildOptions::Unattended({"PINWHEEL_DISPLAY=headless", "PINWHEEL_FRAMES=40",
                                                  "PINWHEEL_CAPTURE=" + Directory.string()}));
  ASSERT_EQ(pinwheel.Wait(60s).ExitCode, 0);
  const std::vector<ScreenImage> expected = ScreensAtChecks(40);
  ASSERT_EQ(expected.size(), 40u);
  // File numbers start at 1 and the vector at 0: frame-00001.png is compared with expected[0].
  for (unsigned long k = 1; k <= 40; ++k) {
    const fs::path file = Directory / FrameCapture::FileName(k);
    ASSERT_TRUE(fs::exists(file)) << file;
    const testing::PngPicture picture = testing::ReadPng(file);
    EXPECT_EQ(picture.Width, 320);
    EXPECT_EQ(picture.Height, 200);
    EXPECT_EQ(picture.FileFormat, PNG_FORMAT_RGB);
    EXPECT_TRUE(picture.Image == expected[k - 1]) << "picture " << k << " differs";
  }
  // A 41st file would mean that the program made another status check after the key.
  EXPECT_FALSE(fs::exists(Directory / FrameCapture::FileName(41)));
  EXPECT_EQ(FrameCapture::FileName(1), "frame-00001.png");
}

TEST_F(CaptureTest, FirstPictureShowsThePointsInTheFirstComputedColour) {
  const ScreenImage first = ScreensAtChecks(1).front();
  // Points 0, 3 and 6 are at X = 101, 102 and 103: components 63, 62, 62.
  const Rgb drawn{ExpandComponent(63), ExpandComponent(62), ExpandComponent(62)};
  // 63 expands to 252 + 3 = 255 and 62 to 248 + 3 = 251.
  EXPECT_EQ(drawn, (Rgb{255, 251, 251}));
  int lit = 0;
  for (const Rgb& pixel : first.Pixels) {
    // Black is the background; every other pixel must have the one drawn colour.
    if (pixel == Rgb{}) continue;
    EXPECT_EQ(pixel, drawn);
    ++lit;
  }
  EXPECT_GT(lit, 0);
}

TEST_F(CaptureTest, InterruptEndsAHeadlessRunWithCode255) {
  // No frame count is set, so the run goes on until the signal.
  ChildProcess pinwheel({PINWHEEL_BINARY},
                        ChildOptions::Unattended({"PINWHEEL_DISPLAY=headless",
                                                  "PINWHEEL_CAPTURE=" + Directory.string()}));
  // A first picture shows that the program runs and handles the signal.
  while (!fs::exists(Directory / FrameCapture::FileName(1)) && pinwheel.Running()) {
    // The Running check in the condition ends the wait if the child stops before it writes a
    // picture.
    std::this_thread::sleep_for(10ms);
  }
  pinwheel.Signal(SIGINT);
  EXPECT_EQ(pinwheel.Wait(10s).ExitCode, 255);
}

TEST_F(CaptureTest, BadSettingsAreRefusedWithAMessage) {
  // One unknown display name, one count below the minimum of 1 and one that is no number.
  for (const char* setting : {"PINWHEEL_DISPLAY=vga", "PINWHEEL_FRAMES=0", "PINWHEEL_FRAMES=ten"}) {
    ChildProcess pinwheel({PINWHEEL_BINARY},
                          ChildOptions().WithEnvironment({setting}).DiscardingOutput().WithErrors(
                              testing_support::ChildErrors::Captured));
    const testing_support::ChildEnd end = pinwheel.Wait(10s);
    EXPECT_EQ(end.ExitCode, 1) << setting;
    // The start of the message shows that the program itself refused a setting, and did not fail
    // in some other way.
    EXPECT_TRUE(end.Errors.starts_with("pinwheel: PINWHEEL_")) << end.Errors;
  }
}

}  // namespace
}  // namespace pinwheel
