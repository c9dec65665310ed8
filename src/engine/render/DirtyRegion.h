// The part of a picture that has to be drawn again, as a few rectangles of whole pixels that do not overlap.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Quarvel {

class DirtyRegion {
 public:
  /// Starts clean. Beyond `mostRects`, those that waste least by it are joined.
  DirtyRegion(glm::ivec2 size, std::size_t mostRects) : m_whole{Vec2{0}, size}, m_mostRects(mostRects) {}

  void Mark(const Rect& pixels);
  void MarkAll() { m_rects = {m_whole}; }
  void Clear() { m_rects.clear(); }

  const std::vector<Rect>& Rects() const { return m_rects; }
  bool Empty() const { return m_rects.empty(); }
  bool Whole() const { return !Empty() && m_rects.front() == m_whole; }

 private:
  void Insert(Rect rect);
  void JoinCheapestPair();

  Rect m_whole;
  std::size_t m_mostRects;
  std::vector<Rect> m_rects;
};

}  // namespace Quarvel
