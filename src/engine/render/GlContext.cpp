#include "engine/render/GlContext.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#endif

namespace Quarvel {
namespace {

[[noreturn]] void Fail() {
  throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

#if defined(__SANITIZE_ADDRESS__)
/// Mesa's drivers keep some memory for good, which the leak checker takes for a leak once the driver has been unloaded
/// at the end of the run. Kept loaded, the driver still holds it and nothing is reported.
void KeepDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const std::string_view name = info->dlpi_name;
        if (name.ends_with("_dri.so") || name.find("libgallium") != std::string_view::npos) {
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}
#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
/// The checker follows the thread storage that libraries loaded at run time ask for. What it records of the GL
/// driver's is sometimes nonsense, and reading it at the end of the run crashes the leak check; the driver is kept
/// loaded to the end, so its storage needs no following.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

/// SDL ties every context to a window, even where there is no display.
struct GlContext::HiddenWindow {
  HiddenWindow() {
    // Otherwise SDL turns Ctrl+C into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
    RequestAttributes();
    window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }

  ~HiddenWindow() {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
};

GlContext::GlContext() : m_hidden(std::make_unique<HiddenWindow>()) { Create(m_hidden->window); }

GlContext::GlContext(SDL_Window* window) { Create(window); }

GlContext::~GlContext() { SDL_GL_DeleteContext(m_context); }

void GlContext::Create(SDL_Window* window) {
  if (window) m_context = SDL_GL_CreateContext(window);
  if (!m_context) Fail();
#if defined(__SANITIZE_ADDRESS__)
  KeepDriverLoaded();
#endif
}

void GlContext::RequestAttributes() {
  constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, 8},
      {SDL_GL_GREEN_SIZE, 8},
      {SDL_GL_BLUE_SIZE, 8},
      // The scene is drawn into targets of the renderer's own.
      {SDL_GL_DEPTH_SIZE, 0},
  };
  for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
}

}  // namespace Quarvel
