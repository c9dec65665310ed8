// The second step in making a lot: filling it with cars, in a pattern.
#pragma once

#include "levels/Plan.h"
#include "levels/Site.h"

namespace Quarvel::Levels {

/// Parks as many as will go in, then takes away any beyond the plan's number. All can be driven straight out.
void ParkCars(Site& site, const Plan& plan, Random& random);

}  // namespace Quarvel::Levels
