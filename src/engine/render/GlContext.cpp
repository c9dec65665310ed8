#include "engine/render/GlContext.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

namespace Quarvel {
namespace {

[[noreturn]] void Fail() {
  throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
}

/// The GL driver keeps memory for the life of the process in libraries that it loads, and unloads them when SDL's video
/// stops. The leak checker would then take that memory for lost, so every library loaded so far stays.
void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        if (*library->dlpi_name != 0) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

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
  PinLoadedLibraries();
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
