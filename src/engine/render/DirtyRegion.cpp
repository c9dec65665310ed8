#include "engine/render/DirtyRegion.h"

namespace Quarvel {

DirtyRegion::DirtyRegion(glm::ivec2 size)
    : m_size(size), m_cells((size + kCell - 1) / kCell), m_dirty(m_cells.x * m_cells.y) {}

std::pair<glm::ivec2, glm::ivec2> DirtyRegion::Cells(const Rect& area) const {
  const Rect inside = area.Intersection({Vec2{0}, m_size});
  if (!(inside.min.x < inside.max.x && inside.min.y < inside.max.y)) return {glm::ivec2{0}, glm::ivec2{0}};
  return {glm::floor(inside.min / float{kCell}), glm::ceil(inside.max / float{kCell})};
}

void DirtyRegion::Mark(const Rect& area) {
  const auto [first, end] = Cells(area);
  if (first == end) return;
  for (int y = first.y; y < end.y; ++y) std::fill_n(m_dirty.begin() + y * m_cells.x + first.x, end.x - first.x, true);
  const Rect marked{first * kCell, glm::min(Vec2{end * kCell}, m_size)};
  m_extent = Empty() ? marked : Rect{glm::min(m_extent.min, marked.min), glm::max(m_extent.max, marked.max)};
}

bool DirtyRegion::Touches(const Rect& area) const {
  const auto [first, end] = Cells(area);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      if (m_dirty[y * m_cells.x + x]) return true;
    }
  }
  return false;
}

std::vector<Vec2> DirtyRegion::Triangles() const {
  std::vector<Vec2> corners;
  const auto corner = [&](int x, int y) { return glm::min(Vec2{x, y} * float{kCell} / m_size, 1.0f) * 2.0f - 1.0f; };
  const auto row = [&](int y) { return m_dirty.begin() + y * m_cells.x; };
  for (int y = 0, top; y < m_cells.y; y = top) {
    for (top = y + 1; top < m_cells.y && std::equal(row(y), row(y + 1), row(top));) ++top;
    for (auto run = row(y); (run = std::find(run, row(y + 1), true)) != row(y + 1);) {
      const int left = run - row(y);
      run = std::find(run, row(y + 1), false);
      const int right = run - row(y);
      corners.insert(corners.end(), {corner(left, y), corner(right, y), corner(right, top), corner(left, y),
                                     corner(right, top), corner(left, top)});
    }
  }
  return corners;
}

void RegionPainter::Paint(const DirtyRegion& region, PassStats& stats) const {
  const std::vector<Vec2> corners = region.Triangles();
  glBindVertexArray(m_layout);
  Gl::Upload(GL_ARRAY_BUFFER, m_vertices, corners);
  Gl::Attribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_ALWAYS);
  glDrawArrays(GL_TRIANGLES, 0, corners.size());
  glDepthFunc(GL_LESS);
  stats.Count(corners.size() / 3);
}

}  // namespace Quarvel
