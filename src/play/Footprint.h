// The ground that things cover: rectangles in x and z.
#pragma once

#include "engine/physics/Physics.h"

namespace Quarvel {

inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

/// Of the node's collider, were the node at `position`.
inline Rect Footprint(const Node& node, Vec3 position) {
  const OrientedBox box = node.Require<BoxCollider>().WorldBox();
  const Vec2 reach = OnGround(glm::abs(box.axes[0]) * box.halfSize.x + glm::abs(box.axes[2]) * box.halfSize.z);
  return {OnGround(position) - reach, OnGround(position) + reach};
}

inline Rect Footprint(const Node& node) { return Footprint(node, node.Position()); }

}  // namespace Quarvel
