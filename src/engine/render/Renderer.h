// Draws the running game: the main camera's view of the scene, then the screens over it, at the Runtime's screen size.
// The scene is drawn at the Runtime's resolution scale, and stretched.
// Make it while a Runtime and a GlContext exist. It must end before the context does, and may outlast the Runtime.
#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Quarvel {

struct PassStats {
  int drawCalls = 0;
  int triangles = 0;

  void Count(std::size_t trianglesOfOneCall) {
    ++drawCalls;
    triangles += static_cast<int>(trianglesOfOneCall);
  }
};

struct RenderStats {
  PassStats shadow;
  PassStats scene;
  PassStats ui;
  /// Of the scene's picture before it is stretched over the screen; zero without a camera.
  glm::ivec2 scenePixels{0};

  int DrawCalls() const { return shadow.drawCalls + scene.drawCalls + ui.drawCalls; }
  int Triangles() const { return shadow.triangles + scene.triangles + ui.triangles; }
};

class Renderer {
 public:
  /// Throws when a shader is missing or does not compile.
  Renderer();
  ~Renderer();

  /// Into a target of its own, for `ReadBack`.
  void Draw();
  /// Into the window's back buffer, with the picture's lower left corner at `origin` and dark bars round it. Pixels.
  void DrawToWindow(glm::ivec2 origin, glm::ivec2 windowSize);
  /// A frame redraws only what has changed. This makes the next one draw the whole scene: the worst case.
  void Invalidate();
  /// Waits until everything has been drawn.
  void Finish();
  /// What the last `Draw` drew. Where the camera's background is not opaque, the colours are premultiplied.
  Bitmap ReadBack();

  /// Of the last frame drawn.
  const RenderStats& Stats() const;
  /// Buffers, textures, programs and the like that exist now.
  static int LiveGlObjects();

 private:
  struct Passes;
  std::unique_ptr<Passes> m_passes;
};

}  // namespace Quarvel
