// The first step in making a lot: its size, and all that is there before the cars.
#pragma once

#include "levels/Plan.h"
#include "levels/Site.h"

namespace Quarvel::Levels {

/// Routes, obstacles and the first walls, on a floor of about `area` cells.
Site PrepareGround(const Plan& plan, float area, Random& random);

}  // namespace Quarvel::Levels
