// The ground that things cover: rectangles in x and z.
#pragma once

#include "engine/physics/Physics.h"

namespace Quarvel {

inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

/// Of the node's collider.
inline Rect Footprint(const Node& node) {
  const OrientedBox box = node.Require<BoxCollider>().WorldBox();
  const Vec2 reach = OnGround(glm::abs(box.axes[0]) * box.halfSize.x + glm::abs(box.axes[2]) * box.halfSize.z);
  return {OnGround(box.center) - reach, OnGround(box.center) + reach};
}

}  // namespace Quarvel
