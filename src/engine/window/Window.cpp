#include "engine/window/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/Runtime.h"
#include "engine/audio/Mixer.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/window/Pointers.h"

#if defined(__SANITIZE_ADDRESS__)
// SDL opens the session's D-Bus for the window and never shuts it down, since that is unsafe while others may use it;
// what the library allocated stays with it for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// A program's last line of errors stays its own.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace Quarvel {
namespace {

/// After a stall the game goes on from where it was, and does not leap ahead.
constexpr double kLongestFrameSeconds = 0.25;
/// How often a minimised game looks for a signal to quit.
constexpr int kMinimisedWakeMs = 250;
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr SDL_Rect kAssumedDesktop{0, 0, 1280, 720};

class Video {
 public:
  Video() {
    // Left to itself, SDL falls back on drivers that show nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Where GL is unusable, EGL says so; GLX ends the process with a protocol error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoDisplay();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      ThrowNoDisplay();
    }
    SDL_StopTextInput();
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

 private:
  [[noreturn]] static void ThrowNoDisplay() {
    throw std::runtime_error("There is no display to open a window on. Start the game from a graphical desktop.");
  }
};

using WindowPointer = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

WindowPointer MakeWindow(const std::string& title) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = kAssumedDesktop;
  const glm::ivec2 size = FirstWindowSize({desktop.w, desktop.h});
  GlContext::RequestAttributes();
  WindowPointer window(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
      SDL_DestroyWindow);
  if (!window) throw std::runtime_error(fmt::format("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

/// Holds the frame rate by sleeping, where the screen's own refresh is faster or is not waited for.
class Pacer {
 public:
  /// Waits until the next frame is due, and returns the seconds since the last.
  double NextFrame(int framesPerSecond) {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    m_due = std::max(m_due + period, Steady::now());
    std::this_thread::sleep_until(m_due);
    const Steady::time_point now = Steady::now();
    return std::min(std::chrono::duration<double>(now - std::exchange(m_last, now)).count(), kLongestFrameSeconds);
  }

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point m_last = Steady::now();
  Steady::time_point m_due = m_last;
};

}  // namespace

struct Window::State {
  explicit State(const std::string& title) : window(MakeWindow(title)), context(window.get()) {}

  bool Minimised() const { return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

  /// False when the game is to close.
  bool HandleEvents(const Viewport& viewport) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return false;
      pointers.Handle(event, viewport);
    }
    return true;
  }

  bool SleepWhileMinimised(Runtime& runtime, const Viewport& viewport) {
    runtime.leaving();
    runtime.store.Commit();
    Mixer::Instance().SetPaused(true);
    while (Minimised()) {
      SDL_WaitEventTimeout(nullptr, kMinimisedWakeMs);
      if (!HandleEvents(viewport)) return false;
    }
    Mixer::Instance().SetPaused(false);
    return true;
  }

  Video video;
  WindowPointer window;
  GlContext context;
  Pointers pointers;
};

Window::Window(const std::string& title) : m_state(std::make_unique<State>(title)) { SDL_GL_SetSwapInterval(1); }

Window::~Window() = default;

Viewport Window::GetViewport() const {
  glm::ivec2 units{0};
  glm::ivec2 pixels{0};
  SDL_GetWindowSize(m_state->window.get(), &units.x, &units.y);
  SDL_GL_GetDrawableSize(m_state->window.get(), &pixels.x, &pixels.y);
  return {units, pixels};
}

void Window::SetIcon(const Sprite& icon) {
  Bitmap bitmap = Bitmap::Load(icon.file);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32,
                                                            bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(m_state->window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Run(Runtime& runtime) {
  Renderer renderer;
  SDL_ShowWindow(m_state->window.get());
  for (Pacer pacer;;) {
    const double seconds = pacer.NextFrame(runtime.targetFrameRate);
    if (!m_state->HandleEvents(GetViewport())) return;
    if (m_state->Minimised() && !m_state->SleepWhileMinimised(runtime, GetViewport())) return;

    const Viewport viewport = GetViewport();
    if (viewport.size != runtime.ScreenSize()) runtime.SetScreenSize(viewport.size);
    runtime.Frame(seconds);
    Guarded([&] { renderer.DrawToWindow(viewport.origin, viewport.pixels); });
    SDL_GL_SwapWindow(m_state->window.get());
  }
}

}  // namespace Quarvel
