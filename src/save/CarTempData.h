// One parked car of an interrupted level.
#pragma once

#include "engine/base/Math.h"

namespace Quarvel {

/// A car's axis: x or z.
enum class MoveType { Horizontal, Vertical };
enum class CarScale { Big, Mid, Small };

struct CarTempData {
  MoveType canMove = MoveType::Horizontal;
  CarScale scale = CarScale::Big;
  Vec3 pos{0};
};

}  // namespace Quarvel
