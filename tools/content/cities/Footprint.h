// Rectangles on the ground.
#pragma once

#include <algorithm>
#include <span>

#include "engine/base/Math.h"

namespace Quarvel::Cities {

inline Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

// The corners may come in either order, so a street drawn backwards still has its min below its
// max.
inline Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

// Includes the ground between the two, which is how a pair of lanes becomes one road.
inline Rect Joined(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// Rectangles that only touch do not overlap.
inline bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).Grown(-1e-3f).Empty(); }

inline bool OverlapsAny(const Rect& rect, std::span<const Rect> others) {
  return std::ranges::any_of(others, [&](const Rect& other) { return Overlap(rect, other); });
}

// Two opposite corners are enough, because both rectangles lie along the axes.
inline bool Holds(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// 0 for x, 1 for z.
inline int LongAxis(const Rect& rect) { return rect.Size().y > rect.Size().x ? 1 : 0; }

}  // namespace Quarvel::Cities
