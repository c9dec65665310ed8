/*
 * Converts pixel rectangles to clip space and draws them in one call with the program in use.
 */
#include "engine/render/RectPainter.h"

namespace Quarvel {

void RectPainter::Paint(std::span<const Rect> rects, glm::ivec2 targetSize, PassStats& stats) const {
  std::vector<Vec2> corners;
  for (const Rect& rect : rects) {
    // On a target 100 pixels wide, x = 25 becomes -0.5.
    const Vec2 min = rect.min / Vec2{targetSize} * 2.0f - 1.0f, max = rect.max / Vec2{targetSize} * 2.0f - 1.0f;
    corners.insert(corners.end(), {min, {max.x, min.y}, max, min, max, {min.x, max.y}});
  }
  glBindVertexArray(m_layout);
  Gl::Upload(GL_ARRAY_BUFFER, m_vertices, corners);
  Gl::Attribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_ALWAYS);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  // Depth comparison returns to GL_LESS, but face culling stays off.
  glDepthFunc(GL_LESS);
  stats.Count(corners.size() / 3);
}

}  // namespace Quarvel
