#include "display/window_display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "display/screen_image.h"

namespace pinwheel {
namespace {

constexpr int MonitorHeightOfWidth320 = 240;  // 320 x 200 shown at 4:3
constexpr std::uint8_t EscapeKey = 0x1B;

struct ScanCodeKey {
  SDL_Scancode Host;
  std::uint8_t Pc;
};

constexpr std::array<ScanCodeKey, 22> ExtendedKeys{{
    {SDL_SCANCODE_F1, 0x3B},     {SDL_SCANCODE_F2, 0x3C},       {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},     {SDL_SCANCODE_F5, 0x3F},       {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},     {SDL_SCANCODE_F8, 0x42},       {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},    {SDL_SCANCODE_F11, 0x85},      {SDL_SCANCODE_F12, 0x86},
    {SDL_SCANCODE_UP, 0x48},     {SDL_SCANCODE_DOWN, 0x50},     {SDL_SCANCODE_LEFT, 0x4B},
    {SDL_SCANCODE_RIGHT, 0x4D},  {SDL_SCANCODE_HOME, 0x47},     {SDL_SCANCODE_END, 0x4F},
    {SDL_SCANCODE_PAGEUP, 0x49}, {SDL_SCANCODE_PAGEDOWN, 0x51}, {SDL_SCANCODE_INSERT, 0x52},
    {SDL_SCANCODE_DELETE, 0x53},
}};

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("cannot open the window: " + what + ": " + SDL_GetError());
}

// The largest whole factor that keeps the window within nine tenths of the
// desktop.
int ScaleFactor() {
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 2;
  const int byWidth = desktop.w * 9 / 10 / ScreenWidth;
  const int byHeight = desktop.h * 9 / 10 / MonitorHeightOfWidth320;
  return std::max(1, std::min(byWidth, byHeight));
}

void QueueKey(const SDL_Keysym& key, KeyQueue& keys) {
  const bool control = (key.mod & KMOD_CTRL) != 0;
  if (control && (key.sym == SDLK_c || key.sym == SDLK_PAUSE)) return keys.RequestBreak();
  for (const ScanCodeKey& extended : ExtendedKeys) {
    if (key.scancode == extended.Host) return keys.PushExtendedKey(extended.Pc);
  }
  if (key.sym == SDLK_KP_ENTER) return keys.PushKey('\r');
  if (key.sym <= 0 || key.sym >= 0x80) return;  // a modifier or a key DOS has no code for
  auto character = static_cast<std::uint8_t>(key.sym);
  const bool shift = (key.mod & (KMOD_SHIFT | KMOD_CAPS)) != 0;
  if (control && character >= 'a' && character <= 'z') character -= 'a' - 1;
  if (shift && character >= 'a' && character <= 'z') character -= 'a' - 'A';
  keys.PushKey(character);
}

// The screen in an SDL window scaled by a whole factor to the 4:3 shape
// of a VGA monitor, pixels kept sharp, presented at each vertical retrace.
class WindowDisplay final : public PcListener {
 public:
  WindowDisplay();

  void OnVerticalRetrace(Pc& machine) override;

 private:
  void HandleEvents(Pc& machine);
  void Present(const ScreenImage& image);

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

  VideoSubsystem Video_;
  std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>> Window_;
  std::unique_ptr<SDL_Renderer, Deleter<SDL_Renderer, SDL_DestroyRenderer>> Renderer_;
  std::unique_ptr<SDL_Texture, Deleter<SDL_Texture, SDL_DestroyTexture>> Texture_;
  ScreenImage Shown_;
  bool Exposed_ = true;
};

WindowDisplay::VideoSubsystem::VideoSubsystem() {
  // The break signal is ours: SDL would turn Ctrl-C into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video");
}

WindowDisplay::WindowDisplay() {
  const int scale = ScaleFactor();
  Window_.reset(SDL_CreateWindow("pinwheel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 ScreenWidth * scale, MonitorHeightOfWidth320 * scale, 0));
  if (!Window_) Fail("no window");
  Renderer_.reset(SDL_CreateRenderer(Window_.get(), -1, 0));
  if (!Renderer_) Fail("no renderer");
  Texture_.reset(SDL_CreateTexture(Renderer_.get(), SDL_PIXELFORMAT_RGB24,
                                   SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight));
  if (!Texture_) Fail("no texture");
}

void WindowDisplay::OnVerticalRetrace(Pc& machine) {
  HandleEvents(machine);
  ScreenImage image = TakeScreenImage(machine);
  if (image == Shown_ && !Exposed_) return;
  Present(image);
  Shown_ = std::move(image);
  Exposed_ = false;
}

void WindowDisplay::HandleEvents(Pc& machine) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_KEYDOWN) QueueKey(event.key.keysym, machine.Keys());
    if (event.type == SDL_QUIT) machine.Keys().PushKey(EscapeKey);
    if (event.type == SDL_WINDOWEVENT) Exposed_ = true;
  }
}

void WindowDisplay::Present(const ScreenImage& image) {
  SDL_UpdateTexture(Texture_.get(), nullptr, image.Pixels.data(), ScreenWidth * sizeof(Rgb));
  SDL_RenderClear(Renderer_.get());
  SDL_RenderCopy(Renderer_.get(), Texture_.get(), nullptr, nullptr);
  SDL_RenderPresent(Renderer_.get());
}

}  // namespace

bool WindowDisplayBuilt() {
  return true;
}

std::unique_ptr<PcListener> OpenWindowDisplay() {
  return std::make_unique<WindowDisplay>();
}

}  // namespace pinwheel
