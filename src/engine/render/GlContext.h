// An OpenGL ES 3.0 context, current on this thread for as long as it lives.
#pragma once

#include <memory>

struct SDL_Window;

namespace Quarvel {

class GlContext {
 public:
  /// One that needs no display. Throws when there is no usable GL.
  GlContext();
  /// For a window made with SDL_WINDOW_OPENGL after `RequestAttributes`. Throws when there is no usable GL.
  explicit GlContext(SDL_Window* window);
  ~GlContext();

  /// Tells SDL what the renderer needs. Call it after starting SDL's video and before making the window.
  static void RequestAttributes();

 private:
  struct HiddenWindow;

  void Create(SDL_Window* window);

  std::unique_ptr<HiddenWindow> m_hidden;
  void* m_context = nullptr;
};

}  // namespace Quarvel
