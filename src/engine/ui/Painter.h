// What a Graphic draws with. Positions are in its node's own space; the painter places, fades, greys and batches them.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"

namespace Quarvel {

class Painter {
 public:
  Painter(DrawList& list, const PlacedGraphic& placed);

  /// Screen pixels to one unit of the node's space.
  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  /// The nearest point that lies on a whole screen pixel; a turned node's points stay as they are.
  Vec2 SnappedToPixel(Vec2 point) const;

  /// The picture of the triangles that follow. Without one they are plain colour, or glyphs.
  void Use(Ref<Sprite> sprite) { m_sprite = std::move(sprite); }

  std::uint32_t Vertex(Vec2 position, Color color, Vec2 uv = GlyphAtlas::kSolidUv);
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Four vertices in order round the edge.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  /// `uv.min` belongs to the corner `area.min`.
  void Quad(const Rect& area, const Rect& uv, Color color);

 private:
  DrawList& m_list;
  Ref<Sprite> m_sprite;
  glm::mat2 m_linear{};
  Vec2 m_origin{};
  Rect m_clip;
  float m_pixelsPerUnit;
  float m_alpha;
  bool m_grey;
};

}  // namespace Quarvel
