#include "pinwheel/display/window_display.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "pinwheel/display/screen_change.h"
#include "pinwheel/display/screen_image.h"
#include "pinwheel/machine/key_codes.h"

namespace pinwheel {
namespace {

// The screen is shown at the 4:3 shape of a monitor.
constexpr int MonitorHeight = ScreenWidth * 3 / 4;

struct ScanCodeKey {
  SDL_Scancode Host;
  std::uint8_t Pc;
};

constexpr std::array<ScanCodeKey, 22> ExtendedKeys{{
    {SDL_SCANCODE_F1, F1ScanCode},         {SDL_SCANCODE_F2, F2ScanCode},
    {SDL_SCANCODE_F3, F3ScanCode},         {SDL_SCANCODE_F4, F4ScanCode},
    {SDL_SCANCODE_F5, F5ScanCode},         {SDL_SCANCODE_F6, F6ScanCode},
    {SDL_SCANCODE_F7, F7ScanCode},         {SDL_SCANCODE_F8, F8ScanCode},
    {SDL_SCANCODE_F9, F9ScanCode},         {SDL_SCANCODE_F10, F10ScanCode},
    {SDL_SCANCODE_F11, F11ScanCode},       {SDL_SCANCODE_F12, F12ScanCode},
    {SDL_SCANCODE_UP, UpScanCode},         {SDL_SCANCODE_DOWN, DownScanCode},
    {SDL_SCANCODE_LEFT, LeftScanCode},     {SDL_SCANCODE_RIGHT, RightScanCode},
    {SDL_SCANCODE_HOME, HomeScanCode},     {SDL_SCANCODE_END, EndScanCode},
    {SDL_SCANCODE_PAGEUP, PageUpScanCode}, {SDL_SCANCODE_PAGEDOWN, PageDownScanCode},
    {SDL_SCANCODE_INSERT, InsertScanCode}, {SDL_SCANCODE_DELETE, DeleteScanCode},
}};

struct PixelSpan {
  int First;
  int End;
  bool Empty() const { return First >= End; }
};

// The pixels of a row from the first to the last that differ.
PixelSpan ChangedPixels(const Rgb* now, const Rgb* before) {
  if (std::memcmp(now, before, ScreenWidth * sizeof(Rgb)) == 0) return {0, 0};
  int first = 0;
  while (now[first] == before[first]) ++first;
  int end = ScreenWidth;
  while (now[end - 1] == before[end - 1]) --end;
  return {first, end};
}

// Writes the pixels of the span, each repeated by the scale.
void ScaleRow(const Rgb* row, PixelSpan span, int scale, const SDL_PixelFormat* format,
              std::uint32_t* line) {
  Rgb mappedColour;
  std::uint32_t mapped = SDL_MapRGB(format, 0, 0, 0);
  std::uint32_t* out = line + span.First * scale;
  for (int x = span.First; x < span.End; ++x) {
    if (row[x] != mappedColour) {
      mappedColour = row[x];
      mapped = SDL_MapRGB(format, mappedColour.Red, mappedColour.Green, mappedColour.Blue);
    }
    out = std::fill_n(out, scale, mapped);
  }
}

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("cannot open the window: " + what + ": " + SDL_GetError());
}

// Where SDL looked for a graphical display, for a message.
std::string NoGraphicalDisplay() {
  std::string places;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    places += (places.empty() ? "" : " or ") + std::string(variable) + "=" + value;
  }
  if (places.empty()) return "no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  return "no graphical display is usable at " + places;
}

// The libraries below SDL (Xlib, xcb, libwayland) write their complaints
// about a display they cannot reach straight to standard error. While the
// window opens, standard error goes to /dev/null; the reason reaches the
// user in pinwheel's own message.
class QuietStandardError {
 public:
  QuietStandardError() : Saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (Saved < 0) return;
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    dup2(null, STDERR_FILENO);
    close(null);
  }
  ~QuietStandardError() {
    if (Saved < 0) return;
    dup2(Saved, STDERR_FILENO);
    close(Saved);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int Saved;
};

// SDL's own log would print on standard error beside pinwheel's messages;
// what matters of it reaches the user through SDL_GetError.
void DiscardSdlLog(void*, int, SDL_LogPriority, const char*) {}

// The largest whole factor that keeps the window within nine tenths of the
// desktop.
int ScaleFactor() {
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 2;
  const int byWidth = desktop.w * 9 / 10 / ScreenWidth;
  const int byHeight = desktop.h * 9 / 10 / MonitorHeight;
  return std::max(1, std::min(byWidth, byHeight));
}

void QueueKey(const SDL_Keysym& key, KeyQueue& keys) {
  const bool control = (key.mod & KMOD_CTRL) != 0;
  if (control && (key.sym == SDLK_c || key.sym == SDLK_PAUSE)) return keys.RequestBreak();
  for (const ScanCodeKey& extended : ExtendedKeys) {
    if (key.scancode == extended.Host) return keys.PushExtendedKey(extended.Pc);
  }
  if (key.sym == SDLK_KP_ENTER) return keys.PushKey(EnterKey);
  if (key.sym <= 0 || key.sym >= 0x80) return;  // a modifier or a key DOS has no code for
  auto character = static_cast<std::uint8_t>(key.sym);
  const bool shift = (key.mod & (KMOD_SHIFT | KMOD_CAPS)) != 0;
  if (control && character >= 'a' && character <= 'z') character -= 'a' - 1;
  if (shift && character >= 'a' && character <= 'z') character -= 'a' - 'A';
  keys.PushKey(character);
}

// The screen in an SDL window scaled by a whole factor to the 4:3 shape
// of a VGA monitor, nearest neighbour, presented at each vertical retrace
// when it changed.
class WindowDisplay final : public PcListener {
 public:
  WindowDisplay();

  void OnVerticalRetrace(Pc& machine) override;

 private:
  void HandleEvents(Pc& machine);
  void Present();

  struct VideoSubsystem {
    VideoSubsystem();
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  };
  template <typename T, void (*Destroy)(T*)>
  struct Deleter {
    void operator()(T* object) const { Destroy(object); }
  };

  VideoSubsystem Video;
  std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>> Window;
  ScreenChange Change;
  ScreenImage Current;
  ScreenImage Shown;
  bool Exposed = true;
};

WindowDisplay::VideoSubsystem::VideoSubsystem() {
  // The break signal is ours: SDL would turn Ctrl-C into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window's own frame buffer, filled by the scaler below: a GL path
  // costs a software renderer's threads where no GPU is at hand.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_LogSetOutputFunction(DiscardSdlLog, nullptr);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video");
  // SDL falls back to drivers that show nothing when no display is there.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open the window: " + NoGraphicalDisplay());
  }
}

WindowDisplay::WindowDisplay() {
  const int scale = ScaleFactor();
  Window.reset(SDL_CreateWindow("pinwheel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                ScreenWidth * scale, MonitorHeight * scale, 0));
  if (!Window) Fail("no window");
  const SDL_Surface* surface = SDL_GetWindowSurface(Window.get());
  if (surface == nullptr) Fail("no window surface");
  if (surface->format->BytesPerPixel != 4) Fail("the window's pixels are not 32-bit");
}

void WindowDisplay::OnVerticalRetrace(Pc& machine) {
  HandleEvents(machine);
  if (!Change.Since(machine) && !Exposed) return;
  TakeScreenImage(machine, Current);
  Present();
}

void WindowDisplay::HandleEvents(Pc& machine) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_KEYDOWN) QueueKey(event.key.keysym, machine.Keys());
    if (event.type == SDL_QUIT) machine.Keys().PushKey(EscapeKey);
    if (event.type == SDL_WINDOWEVENT) Exposed = true;
  }
}

// Each pixel is repeated by the whole factor along its line; each line of
// the window shows the nearest row of the screen. Only rows that differ
// from what the window shows are drawn again.
void WindowDisplay::Present() {
  SDL_Surface* surface = SDL_GetWindowSurface(Window.get());
  if (surface == nullptr || SDL_LockSurface(surface) != 0) return;
  const int scale = std::max(1, surface->w / ScreenWidth);
  const bool redrawAll = Exposed || Shown.Pixels.size() != Current.Pixels.size();
  std::vector<SDL_Rect> changed;
  for (int row = 0; row < ScreenHeight; ++row) {
    const Rgb* pixels = &Current.At(0, row);
    const PixelSpan span =
        redrawAll ? PixelSpan{0, ScreenWidth} : ChangedPixels(pixels, &Shown.At(0, row));
    if (span.Empty()) continue;
    const int firstLine = (row * surface->h + ScreenHeight - 1) / ScreenHeight;
    const int endLine = ((row + 1) * surface->h + ScreenHeight - 1) / ScreenHeight;
    for (int y = firstLine; y < endLine; ++y) {
      auto* line = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
      ScaleRow(pixels, span, scale, surface->format, reinterpret_cast<std::uint32_t*>(line));
    }
    changed.push_back(
        {span.First * scale, firstLine, (span.End - span.First) * scale, endLine - firstLine});
  }
  SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(Window.get(), changed.data(), static_cast<int>(changed.size()));
  std::swap(Shown, Current);
  Exposed = false;
}

}  // namespace

bool WindowDisplayBuilt() {
  return true;
}

std::unique_ptr<PcListener> OpenWindowDisplay() {
  const QuietStandardError quiet;
  return std::make_unique<WindowDisplay>();
}

}  // namespace pinwheel
