// Draws blended triangles: the screens, and the particles that are pictures.
#pragma once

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

class SpriteDrawer {
 public:
  /// Into the viewport, which is `size` pixels large and lies at `origin`.
  void Draw(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, PassStats& stats);
  void Draw(const CardList& list, const Mat4& toClip, PassStats& stats);
  void DropUnused() { m_sprites.DropUnused(); }

 private:
  /// Premultiplied, with mipmaps.
  struct GpuSprite {
    explicit GpuSprite(const Sprite& sprite);

    Gl::Texture texture;
  };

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
};

}  // namespace Quarvel
