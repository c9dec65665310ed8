/*
 * Collects the areas to draw again in a short list. Mark rounds outwards to whole pixels, clips to
 * the picture and passes the result to Insert, which merges it with what it overlaps or nearly
 * meets. When the list grows too long, JoinCheapestPair gives up the least area.
 */
#include "engine/render/DirtyRegion.h"

#include <algorithm>
#include <limits>

namespace Quarvel {
namespace {

/// Drawing this many pixels in vain costs about as much as starting on another rectangle.
constexpr float kCostOfARect = 64 * 64;

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }
Rect Joined(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
// Two 10 by 10 squares with a gap of 10 between them join to 30 by 10, a waste of 100.
float Waste(const Rect& a, const Rect& b) { return Area(Joined(a, b)) - Area(a) - Area(b); }

}  // namespace

void DirtyRegion::Mark(const Rect& pixels) {
  const Rect inside = Rect{glm::floor(pixels.min), glm::ceil(pixels.max)}.Intersection(m_whole);
  if (!(inside.min.x < inside.max.x && inside.min.y < inside.max.y)) return;
  Insert(inside);
  if (m_rects.size() > m_mostRects) JoinCheapestPair();
}

void DirtyRegion::Insert(Rect rect) {
  const auto joins = [&](const Rect& other) {
    return !rect.Intersection(other).Empty() || Waste(rect, other) < kCostOfARect;
  };
  // The search starts over after each merge, because the grown rectangle may now reach one that
  // was passed before.
  for (auto other = m_rects.begin(); (other = std::ranges::find_if(m_rects, joins)) != m_rects.end();) {
    rect = Joined(rect, *other);
    m_rects.erase(other);
  }
  m_rects.push_back(rect);
}

void DirtyRegion::JoinCheapestPair() {
  Rect cheapest;
  float least = std::numeric_limits<float>::max();
  for (auto a = m_rects.begin(); a != m_rects.end(); ++a) {
    for (auto b = a + 1; b != m_rects.end(); ++b) {
      if (Waste(*a, *b) < least) std::tie(least, cheapest) = std::pair{Waste(*a, *b), Joined(*a, *b)};
    }
  }
  // The pair is still listed, but both lie inside the joined rectangle, so Insert absorbs them.
  Insert(cheapest);
}

}  // namespace Quarvel
