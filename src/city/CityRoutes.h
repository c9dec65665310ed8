// Where cars drive, people walk and birds fly in a city (assets/city/Routes.xml).
#pragma once

#include <map>
#include <vector>

#include "engine/base/Math.h"

namespace Quarvel {

/// Points in the space of the scene's "Place".
using CityPath = std::vector<Vec3>;

struct RunBuildRoadCarData {
  CityPath routine;
  /// The car's yaw at the start, in degrees.
  float angle = 0;
  float scale = 1;
};

struct CityRoutes {
  std::vector<RunBuildRoadCarData> routines;
  /// Area id to the corners of its walks.
  std::map<int, std::vector<CityPath>> PathDict;
  std::vector<CityPath> birdFlyLine;

  /// Read once a run. Empty for a city that the table lacks.
  static const CityRoutes& Of(int city);
};

}  // namespace Quarvel
