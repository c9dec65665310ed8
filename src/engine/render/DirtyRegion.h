// The part of a picture that has to be drawn again, kept as a grid of square cells.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace Quarvel {

class DirtyRegion {
 public:
  /// Starts clean. Sizes and rectangles are in pixels.
  explicit DirtyRegion(glm::ivec2 size);

  void Mark(const Rect& area);
  void MarkAll() { Mark({Vec2{0}, m_size}); }

  bool Empty() const { return m_extent.Empty(); }
  bool Whole() const { return std::ranges::find(m_dirty, false) == m_dirty.end(); }
  bool Touches(const Rect& area) const;
  /// Round all dirty cells.
  Rect Extent() const { return m_extent; }
  /// Triangles in clip space that cover the dirty cells.
  std::vector<Vec2> Triangles() const;

 private:
  static constexpr int kCell = 16;

  /// The first cell of a rectangle and the one past its last; the same two when it lies outside.
  std::pair<glm::ivec2, glm::ivec2> Cells(const Rect& area) const;

  Vec2 m_size;
  glm::ivec2 m_cells;
  std::vector<bool> m_dirty;
  Rect m_extent;
};

/// Runs a program, whose vertex shader is region.vert, over a region of the bound target. It writes the far depth
/// unless the program sets another.
class RegionPainter {
 public:
  void Paint(const DirtyRegion& region, PassStats& stats) const;

 private:
  Gl::VertexArray m_layout;
  Gl::Buffer m_vertices;
};

}  // namespace Quarvel
