// The last step in making a lot: walling off exits, so that cars have to wait for each other.
#pragma once

#include "levels/Plan.h"
#include "levels/Site.h"
#include "levels/Solver.h"

namespace Quarvel::Levels {

/// Adds walls until the lot takes as much thought as planned, or no more can be added. It stays soluble throughout;
/// nothing when it was not to begin with.
std::optional<Solution> Knot(Site& site, const Plan& plan, Random& random);

}  // namespace Quarvel::Levels
