// The second step in making a lot: filling it with cars, in a pattern.
#pragma once

#include "levels/Plan.h"
#include "levels/Site.h"

namespace Quarvel::Levels {

/// Parks as many as will go in, then takes away any beyond the plan's number. That may, rarely, leave
/// the lot insoluble: a car that is moved aside stops elsewhere once another is missing.
void ParkCars(Site& site, const Plan& plan, Random& random);

}  // namespace Quarvel::Levels
