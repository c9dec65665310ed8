// Where a car may be, for the tests of this folder.
#pragma once

#include "play/Footprint.h"
#include "play/Lot.h"
#include "play/LotBuilder.h"

namespace Quarvel {

/// Over the lot, the ring or the exit road, and at least `margin` inside the road's outer edge.
inline bool OnTarmac(Vec3 point, float margin) {
  constexpr float kRoadWidth = 3;
  const Rect lot = Lot::Current()->Builder().Area();
  const Rect ring = lot.Grown(kRoadWidth - margin);
  const Rect exit{ring.min, {lot.min.x - margin, ring.max.y + 100}};
  return ring.Contains(OnGround(point)) || exit.Contains(OnGround(point));
}

}  // namespace Quarvel
