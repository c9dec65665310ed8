// Draws blended triangles: the screens, and the particles that are pictures.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Workers.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Renderer.h"
#include "engine/ui/DrawList.h"

namespace Quarvel {

/// Sprites in the scene, in drawing order.
struct CardList {
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    glm::u8vec4 color;
  };

  struct Batch {
    Ref<Sprite> sprite;
    bool additive = false;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
  };

  /// Three to a triangle.
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

/// Each picture's pixels are read on a worker as soon as the picture is loaded, which is often a frame or more before
/// it is first drawn, and they become a texture when it is.
class SpriteDrawer {
 public:
  explicit SpriteDrawer(Workers& workers);

  /// Into the viewport, which is `size` pixels large and lies at `origin`.
  void Draw(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, PassStats& stats);
  void Draw(const CardList& list, const Mat4& toClip, PassStats& stats);
  /// Once a frame, after drawing. Pixels read ahead and not drawn for a while are let go of, since much that is loaded
  /// early waits long to be shown; they are read again when it is.
  void DropUnused();

 private:
  /// Premultiplied, with mipmaps.
  struct GpuSprite {
    explicit GpuSprite(const std::vector<Bitmap>& levels);

    Gl::Texture texture;
  };

  struct Foreseen {
    std::weak_ptr<const Sprite> sprite;
    std::shared_ptr<Workers::Job<std::vector<Bitmap>>> levels;
    std::int64_t frame = 0;
  };

  void Foresee(const Ref<Sprite>& sprite);
  std::vector<Bitmap> TakeLevels(const Sprite& sprite);

  template <class Vertex>
  void Begin(const std::vector<Vertex>& vertices, const Mat4& toClip);
  void UseSprite(const Ref<Sprite>& sprite, bool grey, bool additive);
  void DrawUntextured(const DrawList& list, const DrawList::Batch& batch, PassStats& stats);
  void UploadGlyphs(GlyphAtlas& atlas);

  Gl::Program m_plainProgram{"sprite", "sprite"};
  Gl::Program m_glyphProgram{"sprite", "sprite", "GLYPHS"};
  Gl::Program m_spriteProgram{"sprite", "sprite", "PICTURE"};
  Gl::VertexArray m_layout;
  Gl::Buffer m_vertices;
  Gl::Buffer m_indices;
  Gl::Texture m_glyphs = Gl::MakeTexture(GL_R8, glm::ivec2{GlyphAtlas::kSize}, GL_LINEAR);
  bool m_hasGlyphs = false;
  GpuCache<Sprite, GpuSprite> m_sprites;
  std::unordered_map<const Sprite*, Foreseen> m_foreseen;
  std::int64_t m_frames = 0;
  Workers& m_workers;
  /// Last, so that it stops hearing of pictures before the rest goes.
  Assets::SpriteListener m_listener;
};

}  // namespace Quarvel
