/*
 * Draws two kinds of triangle lists with shared buffers and three programs: flat lists in pixels
 * with clipping, and scene cards tested against depth. A loaded picture goes to Foresee, which has
 * a worker read its levels; UseSprite later collects them through TakeLevels and turns them into a
 * texture. Both Draw methods call Begin first, since it sets up the vertex layout and matrix that
 * their batches rely on. DropUnused advances the frame count by which pixels read ahead grow old.
 */
#include "engine/render/SpriteDrawer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/render/Mipmaps.h"

namespace Quarvel {
namespace {

/// Plain triangles that cover more pixels than this are worth a call of their own, which reads no texture.
constexpr float kLargeArea = 40'000;
/// Drawn frames. A screen's pictures are loaded a frame or two before it shows them.
constexpr std::int64_t kFramesToKeepForeseen = 60;
/// Read ahead at once, as when a game starts and loads much that it shows later: the rest is read when first drawn.
constexpr double kMostBytesForeseen = 32 << 20;
/// A pixel and its share of the smaller levels.
constexpr double kBytesWithLevels = 4 * 4.0 / 3;

// `first` and `end` count indices, with `end` excluded, while OpenGL wants the offset in bytes:
// index 6 lies at byte 24. An empty range is normal here, as DrawUntextured hands over what may be
// nothing.
void DrawIndexed(std::uint32_t first, std::uint32_t end, PassStats& stats) {
  if (first == end) return;
  glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT, Gl::BufferOffset(first * sizeof(first)));
  stats.Count((end - first) / 3);
}

/// Where the run of plain triangles from `first` on ends, and the pixels that it covers.
std::pair<std::uint32_t, float> PlainRun(const DrawList& list, std::uint32_t first, std::uint32_t end) {
  // Half the determinant of two edges is a triangle's area, and its sign depends on the winding,
  // hence the abs. A 300 by 200 rectangle adds 30,000 twice and so passes kLargeArea as a whole,
  // though neither half does.
  float area = 0;
  for (; first < end; first += 3) {
    const auto corner = [&](int i) -> const UiVertex& { return list.vertices[list.indices[first + i]]; };
    if (corner(0).uv != GlyphAtlas::kSolidUv || corner(1).uv != GlyphAtlas::kSolidUv) break;
    area += std::abs(glm::determinant(
                glm::mat2{corner(1).position - corner(0).position, corner(2).position - corner(0).position})) /
            2;
  }
  return {first, area};
}

}  // namespace

SpriteDrawer::GpuSprite::GpuSprite(const std::vector<Bitmap>& levels)
    : texture(Gl::MakeTexture(GL_RGBA8, levels.front().size, GL_LINEAR, static_cast<int>(levels.size()))) {
  // `levels` runs from the full size down and must hold at least one bitmap, because the texture
  // takes its size from the first and its level count from the length.
  for (int level = 0; const Bitmap& bitmap : levels) {
    glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
  }
}

SpriteDrawer::SpriteDrawer(Workers& workers)
    : m_workers(workers), m_listener([this](const Ref<Sprite>& sprite) { Foresee(sprite); }) {}

// The new picture is counted with those still waiting. One of 2048 by 2048 pixels takes about 22
// million bytes with its levels, so a second like it is turned down and read when first drawn.
void SpriteDrawer::Foresee(const Ref<Sprite>& sprite) {
  const auto bytes = [](const Sprite& picture) {
    const Vec2 pixels = picture.size * Sprite::kPixelsPerUnit;
    return static_cast<double>(pixels.x * pixels.y) * kBytesWithLevels;
  };
  double held = bytes(*sprite);
  for (const auto& entry : m_foreseen) {
    if (const Ref<Sprite> other = entry.second.sprite.lock()) held += bytes(*other);
  }
  if (held > kMostBytesForeseen) return;
  // The entry holds the sprite weakly, so reading ahead does not keep it loaded, and the job has
  // its own copy of the file in case the sprite goes first.
  m_foreseen[sprite.get()] = {
      sprite, m_workers.Post<std::vector<Bitmap>>([file = sprite->file] { return TextureLevels(file); }), m_frames};
}

void SpriteDrawer::DropUnused() {
  m_sprites.DropUnused();
  ++m_frames;
  // An entry made at frame 100 outlives the call that raises m_frames to 160 and goes at 161.
  std::erase_if(m_foreseen, [this](const auto& entry) {
    return entry.second.sprite.expired() || entry.second.frame < m_frames - kFramesToKeepForeseen;
  });
}

std::vector<Bitmap> SpriteDrawer::TakeLevels(const Sprite& sprite) {
  // A damaged picture is reported once and drawn as nothing.
  std::vector<Bitmap> levels{{{1, 1}, {glm::u8vec4{0}}}};
  const auto foreseen = m_foreseen.find(&sprite);
  // The key is a bare address, which a new sprite may take over from a dead one. The expired check
  // keeps it from getting the dead one's pixels.
  if (foreseen == m_foreseen.end() || foreseen->second.sprite.expired()) {
    Guarded([&] { levels = TextureLevels(sprite.file); });
    return levels;
  }
  // The job is moved out first, since erasing the entry destroys what it still holds.
  const std::shared_ptr<Workers::Job<std::vector<Bitmap>>> job = std::move(foreseen->second.levels);
  m_foreseen.erase(foreseen);
  Guarded([&] { levels = job->Take(); });
  return levels;
}

template <class Vertex>
void SpriteDrawer::Begin(const std::vector<Vertex>& vertices, const Mat4& toClip) {
  glBindVertexArray(m_layout);
  // Attribute pointers refer to whichever buffer is bound to GL_ARRAY_BUFFER when they are set, so
  // the upload comes before them.
  Gl::Upload(GL_ARRAY_BUFFER, m_vertices, vertices);
  Gl::Attribute(0, decltype(Vertex::position)::length(), GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  // Uniforms belong to a program, and a list may switch between programs from batch to batch, so
  // each gets the matrix up front.
  for (const Gl::Program* program : {&m_plainProgram, &m_glyphProgram, &m_spriteProgram}) {
    program->Use();
    program->Set("toClip", toClip);
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
}

void SpriteDrawer::Draw(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, PassStats& stats) {
  if (list.indices.empty()) return;
  if (list.atlas) UploadGlyphs(*list.atlas);
  Begin(list.vertices, glm::ortho<float>(0, size.x, 0, size.y));
  // The index buffer's binding is part of the vertex array, so this has to follow Begin, which
  // binds m_layout.
  Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, m_indices, list.indices);
  glDisable(GL_DEPTH_TEST);
  for (const DrawList::Batch& batch : list.batches) {
    // Clips are relative to the viewport, but the scissor counts from the window's corner, so
    // `origin` is added after cutting to `size`.
    const Rect clip = batch.clip.Intersection({Vec2{0}, size});
    Gl::Scissor({clip.min + Vec2{origin}, clip.max + Vec2{origin}});
    if (batch.sprite) {
      UseSprite(batch.sprite, batch.grey, false);
      DrawIndexed(batch.firstIndex, batch.firstIndex + batch.indexCount, stats);
    } else {
      DrawUntextured(list, batch, stats);
    }
  }
}

void SpriteDrawer::DrawUntextured(const DrawList& list, const DrawList::Batch& batch, PassStats& stats) {
  glBindTexture(GL_TEXTURE_2D, m_glyphs);
  const std::uint32_t end = batch.firstIndex + batch.indexCount;
  std::uint32_t drawn = batch.firstIndex;
  // Indices from `drawn` to `next` wait to be drawn with the glyph program. Given two glyph
  // triangles, a large plain rectangle and two more glyphs, it draws 0 to 6 as glyphs, 6 to 12
  // plain and finally 12 to 18 as glyphs. Small plain runs just stay among the waiting ones, and
  // the order of the triangles is kept.
  for (std::uint32_t next = drawn; next < end;) {
    const auto [runEnd, area] = PlainRun(list, next, end);
    if (area > kLargeArea) {
      m_glyphProgram.Use();
      DrawIndexed(drawn, next, stats);
      m_plainProgram.Use();
      DrawIndexed(next, drawn = runEnd, stats);
    }
    // Steps over the triangle that ended the run, which is known not to be plain.
    next = runEnd + 3;
  }
  m_glyphProgram.Use();
  DrawIndexed(drawn, end, stats);
}

void SpriteDrawer::Draw(const CardList& list, const Mat4& toClip, PassStats& stats) {
  if (list.vertices.empty()) return;
  Begin(list.vertices, toClip);
  glEnable(GL_DEPTH_TEST);
  // Cards are hidden by what is nearer in the depth buffer but leave no depth themselves, so they
  // blend in list order. The mask is restored afterwards because it also governs depth writes and
  // clears elsewhere.
  glDepthMask(GL_FALSE);
  for (const CardList::Batch& batch : list.batches) {
    UseSprite(batch.sprite, false, batch.additive);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
    stats.Count(batch.vertexCount / 3);
  }
  glDepthMask(GL_TRUE);
}

void SpriteDrawer::UseSprite(const Ref<Sprite>& sprite, bool grey, bool additive) {
  glBindTexture(GL_TEXTURE_2D, m_sprites.Get(sprite, [&] { return GpuSprite(TakeLevels(*sprite)); }).texture);
  m_spriteProgram.Use();
  // Both values stay in the program from the batch before, so they are set every time.
  m_spriteProgram.Set("grey", grey ? 1.0f : 0.0f);
  m_spriteProgram.Set("covering", additive ? 0.0f : 1.0f);
}

void SpriteDrawer::UploadGlyphs(GlyphAtlas& atlas) {
  // The first upload sends every row, as the texture holds no glyphs yet; later ones send only the
  // changed rows, so 10 to 14 sends four. While the atlas has no pixels, m_hasGlyphs stays false
  // and the full upload is still to come.
  const int first = m_hasGlyphs ? atlas.firstChangedRow : 0;
  const int end = m_hasGlyphs ? atlas.endChangedRow : GlyphAtlas::kSize;
  if (end <= first || atlas.pixels.empty()) return;
  glBindTexture(GL_TEXTURE_2D, m_glyphs);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::kSize, end - first, GL_RED, GL_UNSIGNED_BYTE,
                  &atlas.pixels[static_cast<std::size_t>(first) * GlyphAtlas::kSize]);
  atlas.firstChangedRow = atlas.endChangedRow = 0;
  m_hasGlyphs = true;
}

}  // namespace Quarvel
