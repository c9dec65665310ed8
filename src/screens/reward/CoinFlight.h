// Eight coins burst from a point and stream to a counter, in the Pop layer of whichever scene is running.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace Quarvel {

/// Both points are world positions; from (0, 0, 0) the coins start in the middle of the screen. Ends when the first
/// coin arrives. The coins clear themselves away, even if the routine is stopped.
Routine FlyCoins(Vec3 from, Vec3 to, Clock clock);

}  // namespace Quarvel
