// Runs a program over rectangles of the bound target, whatever their depth was.
#pragma once

#include <span>

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace Quarvel {

class RectPainter {
 public:
  /// The program in use has rects.vert for its vertex shader, and so writes the far depth unless it sets another.
  void Paint(std::span<const Rect> rects, glm::ivec2 targetSize, PassStats& stats) const;

 private:
  Gl::VertexArray m_layout;
  Gl::Buffer m_vertices;
};

}  // namespace Quarvel
