/*
 * Turns shapes and pictures into coloured vertices and quads handed to a `Painter`. A shape is
 * built from concentric outlines with equal numbers of points, joined into bands whose alpha fades
 * across the soft edge. A picture is cut into three bands along each axis, and the cells that are
 * not empty become quads.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>

#include "engine/scene/Fields.h"
#include "engine/ui/Painter.h"

namespace Quarvel {
namespace {

/// Concentric outlines of one rounded rectangle. Each is a run of vertices, anticlockwise from the top of the right
/// side.
class Outlines {
 public:
  Outlines(Painter& painter, const Shape& shape, const Rect& area)
      : m_painter(painter),
        m_shape(shape),
        m_area(area),
        m_halfSide(std::min(area.Size().x, area.Size().y) / 2),
        m_radius(std::min(shape.radius, m_halfSide)) {
    const float pixels = (m_radius + shape.blur / 2) * painter.PixelsPerUnit();
    // Grows with the square root of the radius in pixels: 100 pixels give 14 points a corner.
    // There are at least 2, so `Add` never divides by zero.
    m_cornerPoints = 1 + std::clamp(static_cast<int>(std::sqrt(pixels) * 1.3f), 1, 24);
  }

  /// Adds the outline that lies `offset` outside the edge, and returns its first vertex.
  std::uint32_t Add(float offset, float alpha) {
    // Inwards, an outline stops at the middle of the shorter side, where it would otherwise turn
    // inside out.
    offset = std::max(offset, -m_halfSide);
    // An offset deeper than the radius leaves square corners: radius 10 at offset -12 gives 0. The
    // corner's points then coincide but are still all added, since `Join` pairs outlines by index.
    const float radius = std::max(m_radius + offset, 0.0f);
    const Rect centers = m_area.Grown(offset - radius);
    const Vec2 corners[] = {centers.max, {centers.min.x, centers.max.y}, centers.min, {centers.max.x, centers.min.y}};
    std::uint32_t last = 0;
    for (int corner = 0; corner < 4; ++corner) {
      for (int i = 0; i < m_cornerPoints; ++i) {
        const float angle = glm::half_pi<float>() * (corner + static_cast<float>(i) / (m_cornerPoints - 1));
        const Vec2 point = corners[corner] + radius * Vec2{std::cos(angle), std::sin(angle)};
        last = m_painter.Vertex(point, ColorAt(point.y, alpha));
      }
    }
    // Relies on the painter numbering vertices consecutively, so nothing else may add vertices
    // during the loop.
    return last + 1 - Count();
  }

  void Join(std::uint32_t inner, std::uint32_t outer) {
    for (std::uint32_t i = 0; i < Count(); ++i) {
      const std::uint32_t next = (i + 1) % Count();
      m_painter.Quad(inner + i, outer + i, outer + next, inner + next);
    }
  }

  /// In level strips from the top down: a software renderer fills those much faster than a fan of slivers.
  void Fill(std::uint32_t outline) {
    // Walks clockwise from the top of the right corner while `left` walks anticlockwise, so both
    // stay at one height. With 2 points a corner the pairs are 1-2, 0-3, 7-4 and 6-5. Adding
    // `Count()` first keeps the unsigned value from wrapping below zero.
    const auto right = [&](std::uint32_t row) { return outline + (Count() + m_cornerPoints - 1 - row) % Count(); };
    const auto left = [&](std::uint32_t row) { return outline + m_cornerPoints + row; };
    for (std::uint32_t row = 0; row + 1 < Count() / 2; ++row) {
      m_painter.Quad(right(row), left(row), left(row + 1), right(row + 1));
    }
  }

 private:
  std::uint32_t Count() const { return 4 * m_cornerPoints; }

  Color ColorAt(float y, float alpha) const {
    Vec4 rgba = m_shape.color.Rgba();
    if (m_shape.bottomColor) {
      // Clamped, because the outer edge of a blur lies above or below the area.
      rgba = glm::mix(m_shape.bottomColor->Rgba(), rgba, std::clamp((y - m_area.min.y) / m_area.Size().y, 0.0f, 1.0f));
    }
    return Color::From(rgba).WithAlpha(rgba.a * alpha);
  }

  Painter& m_painter;
  const Shape& m_shape;
  Rect m_area;
  // Must stay declared before `m_radius`, whose initialiser reads it.
  float m_halfSide;
  float m_radius;
  int m_cornerPoints = 0;
};

/// One axis of a nine-slice: the four edges of its three bands, on the screen and in the picture.
struct Bands {
  Bands(float min, float max, float before, float after, float pictureSize) {
    // Borders that do not fit shrink in proportion: 60 and 60 in a width of 90 become 45 each, and
    // the middle band is empty.
    const float squeeze = before + after > max - min ? (max - min) / (before + after) : 1;
    edges = {min, min + before * squeeze, max - after * squeeze, max};
    uv = {0, before / pictureSize, 1 - after / pictureSize, 1};
  }

  void CropTo(float share) {
    const float end = glm::mix(edges[0], edges[3], std::clamp(share, 0.0f, 1.0f));
    for (int i = 1; i < 4; ++i) {
      if (edges[i] <= end) continue;
      // Edges 0, 20, 80, 100 cropped to 0.5 end at 50: the middle band keeps half its picture and
      // the last gets no width. The divisor is above 0, since the edge before is at most `end` and
      // this one lies beyond it.
      uv[i] = glm::mix(uv[i - 1], uv[i], (end - edges[i - 1]) / (edges[i] - edges[i - 1]));
      edges[i] = end;
    }
  }

  std::array<float, 4> edges{};
  std::array<float, 4> uv{};
};

}  // namespace

Tween Graphic::FadeTo(float alpha, float seconds) {
  return Tween(GetNode(), seconds, [this, alpha] {
    // The starting alpha is read when the outer function runs. The step function holds a bare
    // `this`, so it must not run once the graphic is gone.
    return [this, from = color.a, alpha](float t) { color.a = glm::mix(from, alpha, t); };
  });
}

void Graphic::Bind(Fields& fields) {
  fields("color", color);
  fields("grey", grey);
  fields("blocksPointer", blocksPointer);
}

void SetGrey(Node& node, bool grey) {
  node.Visit([grey](Node& below) {
    for (const auto& component : below.Components()) {
      // Earlier flags are not remembered: switching grey off also clears it on a graphic that was
      // grey by itself.
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->grey = grey;
    }
    return true;
  });
}

void Shape::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("radius", radius);
  if (Color bottom; fields("bottomColor", bottom)) bottomColor = bottom;
  fields("border", border);
  fields("blur", blur);
  fields("inset", inset);
  fields("fill", fill);
}

void Shape::Paint(Painter& painter) const {
  Rect area = GetNode().LocalRect();
  area = {area.min + Vec2{inset.x, inset.y}, area.max - Vec2{inset.z, inset.w}};
  area.max.x = glm::mix(area.min.x, area.max.x, std::clamp(fill, 0.0f, 1.0f));
  if (fill < 1) {
    // A fill narrower than its corners is lower too, so that it stays inside the round end of its track.
    const Vec2 pinch{0, std::max(std::min(radius, area.Size().y / 2) - area.Size().x / 2, 0.0f)};
    // With radius 10, height 20 and a filled width of 8, `pinch` is 6 and an 8 by 8 disc remains.
    area = {area.min + pinch, area.max - pinch};
  }
  if (area.Empty() || (color.a <= 0 && !bottomColor)) return;

  // Square shapes get hard edges, so that two that abut leave no seam.
  const bool turned = GetNode().WorldMatrix()[0].y != 0;
  // Round or turned edges are softened over one screen pixel even without blur.
  const float pixel = radius > 0 || turned ? 1 / painter.PixelsPerUnit() : 0;
  const float feather = std::max(blur, pixel) / 2;

  Outlines outlines(painter, *this, area);
  // Full alpha ends `feather` inside the edge and reaches 0 as far outside, so the true edge lies
  // midway.
  const std::uint32_t solid = outlines.Add(-feather, 1);
  if (feather > 0) outlines.Join(solid, outlines.Add(feather, 0));
  if (border <= 0) {
    outlines.Fill(solid);
    return;
  }
  // With border 4 and feather 0.5, the ring is solid from -0.5 to -3.5 and fades out at -4.5. A
  // border thinner than the soft edge leaves no solid part, and `min` keeps the outlines in order.
  const std::uint32_t inner = outlines.Add(std::min(feather - border, -feather), 1);
  outlines.Join(inner, solid);
  outlines.Join(outlines.Add(-feather - border, 0), inner);
}

void Image::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("sprite", sprite);
  fields("slice", slice);
  fields("fill", fill);
  fields("keepAspect", keepAspect);
  Node& node = GetNode();
  // Comes after the sprite is read, as it needs the picture's size.
  if (sprite && !node.Stretched() && node.Size() == Vec2{0}) node.SetSize(sprite->size);
}

void Image::Paint(Painter& painter) const {
  Rect area = GetNode().LocalRect();
  if (!sprite || area.Empty() || color.a <= 0) return;
  if (keepAspect && slice == Vec4{0}) {
    const Vec2 room = area.Size() / sprite->size;
    // The tighter axis decides: a 200 by 100 picture in a 100 by 100 area is drawn 100 by 50,
    // centred.
    const Vec2 half = sprite->size * std::min(room.x, room.y) * 0.5f;
    area = {area.Center() - half, area.Center() + half};
  }

  Bands across(area.min.x, area.max.x, slice.x, slice.z, sprite->size.x);
  const Bands up(area.min.y, area.max.y, slice.y, slice.w, sprite->size.y);
  across.CropTo(fill);
  painter.Use(sprite);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{across.edges[x], up.edges[y]}, {across.edges[x + 1], up.edges[y + 1]}};
      // Without a slice the outer bands have no width, so only the middle cell is drawn. The v is
      // flipped because picture rows run downwards.
      if (!cell.Empty())
        painter.Quad(cell, {{across.uv[x], 1 - up.uv[y]}, {across.uv[x + 1], 1 - up.uv[y + 1]}}, color);
    }
  }
}

}  // namespace Quarvel
