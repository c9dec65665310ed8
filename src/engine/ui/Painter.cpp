/*
 * Turns the graphics in view into batched triangles in a draw list. PaintCanvases paints them all,
 * has any glyphs noted as new drawn together, and then paints again. Each graphic gets its own
 * Painter, which carries the node's transform, clip, fade and grey, so that Paint works in node
 * units while the list holds screen pixels.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace Quarvel {
namespace {

/// How far a graphic may paint beyond its rectangle (long text, a trail) and still be drawn.
constexpr float kOverhang = 240;
constexpr Vec3 kLuminance{0.299f, 0.587f, 0.114f};

void PaintAll(DrawList& list) {
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  list.atlas = &GlyphCache::Instance().Atlas();
  for (const PlacedGraphic& placed : CollectGraphics()) {
    const Rect reach = placed.graphic->GetNode().WorldRect().Grown(kOverhang);
    // The clip is compared with the grown rectangle, so overhanging text survives when its node is
    // just outside.
    if (placed.alpha <= 0 || reach.Intersection(placed.clip).Empty()) continue;
    Painter painter(list, placed);
    // A node scaled to nothing is skipped, so a Paint that divides by PixelsPerUnit never meets
    // zero.
    if (painter.PixelsPerUnit() > 0) Guarded([&] { placed.graphic->Paint(painter); });
  }
}

}  // namespace

Painter::Painter(DrawList& list, const PlacedGraphic& placed)
    : m_list(list),
      m_clip{Canvas::ToScreen(placed.clip.min), Canvas::ToScreen(placed.clip.max)},
      m_alpha(placed.alpha),
      m_grey(placed.graphic->grey) {
  const Mat4 matrix = placed.graphic->GetNode().DrawMatrix();
  m_linear = glm::mat2(matrix) * Canvas::PixelsPerUnit();
  m_origin = Canvas::ToScreen(matrix[3]);
  // The longer axis counts, so a node stretched unevenly asks for glyphs fine enough for its
  // larger stretch.
  m_pixelsPerUnit = std::max(glm::length(m_linear[0]), glm::length(m_linear[1]));
}

Vec2 Painter::SnappedToPixel(Vec2 point) const {
  // The zero tests also guard the division below. With origin 0.3 and scale 2, point 5 lands at
  // 10.3, rounds to 10 and comes back as 4.85.
  if (m_linear[0].y != 0 || m_linear[0].x == 0 || m_linear[1].y == 0) return point;
  return (glm::round(m_origin + m_linear * point) - m_origin) / Vec2{m_linear[0].x, m_linear[1].y};
}

std::uint32_t Painter::Vertex(Vec2 position, Color color, Vec2 uv) {
  Vec4 rgba = color.WithAlpha(color.a * m_alpha).Rgba();
  if (m_grey) rgba = {Vec3{glm::dot(Vec3{rgba}, kLuminance)}, rgba.a};
  m_list.vertices.push_back({m_origin + m_linear * position, uv, glm::clamp(rgba, 0.0f, 1.0f) * 255.0f + 0.5f});
  return static_cast<std::uint32_t>(m_list.vertices.size() - 1);
}

void Painter::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  auto& batches = m_list.batches;
  // Vertex has already greyed the colour. Only a picture's own pixels still need the batch to grey
  // them, so grey and coloured glyphs can share a batch.
  const bool grey = m_grey && m_sprite;
  // Only the last batch may be extended, since joining an earlier one would change what is painted
  // over what.
  if (batches.empty() || batches.back().sprite != m_sprite || batches.back().grey != grey ||
      batches.back().clip != m_clip) {
    batches.push_back({m_sprite, grey, m_clip, static_cast<std::uint32_t>(m_list.indices.size())});
  }
  m_list.indices.insert(m_list.indices.end(), {a, b, c});
  batches.back().indexCount += 3;
}

void Painter::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void Painter::Quad(const Rect& area, const Rect& uv, Color color) {
  const std::uint32_t first = Vertex(area.min, color, uv.min);
  Vertex({area.max.x, area.min.y}, color, {uv.max.x, uv.min.y});
  Vertex(area.max, color, uv.max);
  Vertex({area.min.x, area.max.y}, color, {uv.min.x, uv.max.y});
  Quad(first, first + 1, first + 2, first + 3);
}

void PaintCanvases(DrawList& list, Workers* workers) {
  GlyphCache& glyphs = GlyphCache::Instance();
  // A first pass finds the glyphs that are new, which are then drawn all together, and a second pass uses them.
  const auto paint = [&] {
    glyphs.Note(true);
    PaintAll(list);
    glyphs.Note(false);
    // PaintAll empties the list first, so this pass replaces the one before.
    if (glyphs.DrawNoted(workers)) PaintAll(list);
  };
  paint();
  if (!glyphs.Overflowed()) return;
  // The glyphs of earlier screens make room, within the same frame, so that no text is seen with gaps.
  glyphs.Clear();
  paint();
}

}  // namespace Quarvel
