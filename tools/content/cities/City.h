// A city as the build lays it out from its plan.
#pragma once

#include "cities/Siting.h"
#include "cities/Streets.h"
#include "cities/Strewing.h"

namespace Quarvel::Cities {

struct City {
  CityPlan plan;
  Streets streets;
  std::vector<Building> buildings;
  std::vector<Prop> props;
  /// Where the camera's focus may go.
  Rect range;
  /// All the ground that the camera can show from there.
  Rect sight;
};

std::vector<City> LayOut(const Plan& plan);

}  // namespace Quarvel::Cities
