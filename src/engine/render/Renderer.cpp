#include "engine/render/Renderer.h"

#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ScenePass.h"
#include "engine/ui/Text.h"

namespace Quarvel {
namespace {

constexpr Color kBars{0.07f, 0.08f, 0.13f};

/// Pictures and glyphs are made beside the frames, and the game's own thread has the frame to draw. Each worker opens
/// the font as it starts, which takes a few milliseconds, so that its first glyph is not late.
int WorkerThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4); }

}  // namespace

struct Renderer::Passes {
  /// Into the framebuffer, with the picture's lower left corner at `origin`.
  void Draw(GLuint framebuffer, glm::ivec2 origin, bool bars) {
    stats = {};
    const glm::ivec2 size = Runtime::Instance().ScreenSize();
    const Camera* camera = Camera::Main();
    const Gl::Target* picture = camera ? &scene.Draw(*camera, stats) : nullptr;
    if (!camera) scene.Rest(framebuffer);
    if (picture) stats.scenePixels = picture->Size();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    if (bars || !picture) {
      glClearColor(kBars.r, kBars.g, kBars.b, kBars.a);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    if (picture && picture->Size() == size) picture->Copy({Vec2{0}, size}, GL_COLOR_BUFFER_BIT, origin);
    if (picture && picture->Size() != size) picture->Stretch(origin, size);

    PaintCanvases(screens, &workers);
    sprites.Draw(screens, origin, size, stats.ui);
    sprites.DropUnused();
  }

  /// First, so that it outlasts whatever posts work to it.
  Workers workers{WorkerThreads(), RequireFont};
  SpriteDrawer sprites{workers};
  ScenePass scene{sprites};
  DrawList screens;
  std::optional<Gl::Target> offscreen;
  RenderStats stats;
};

Renderer::Renderer() : m_passes(std::make_unique<Passes>()) {
  glDisable(GL_DITHER);
  // Everything that is blended is premultiplied.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
  std::optional<Gl::Target>& target = m_passes->offscreen;
  const glm::ivec2 size = Runtime::Instance().ScreenSize();
  if (!target || target->Size() != size) target.emplace(size).AddBuffer(GL_RGBA8);
  m_passes->Draw(target->Framebuffer(), {0, 0}, false);
}

void Renderer::DrawToWindow(glm::ivec2 origin, glm::ivec2 windowSize) {
  m_passes->Draw(0, origin, windowSize != Runtime::Instance().ScreenSize());
}

void Renderer::Invalidate() { m_passes->scene.Invalidate(); }

void Renderer::Finish() { glFinish(); }

Bitmap Renderer::ReadBack() {
  const std::optional<Gl::Target>& target = m_passes->offscreen;
  if (!target) throw std::logic_error("nothing has been drawn to read back");
  const glm::ivec2 size = target->Size();
  Bitmap bitmap{size, std::vector<glm::u8vec4>(static_cast<std::size_t>(size.x) * size.y)};
  target->Bind();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
  }
  return bitmap;
}

const RenderStats& Renderer::Stats() const { return m_passes->stats; }

int Renderer::LiveGlObjects() { return Gl::LiveObjects(); }

}  // namespace Quarvel
