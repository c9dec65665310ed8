// A straight run of road tiles in a map layer.
#pragma once

#include <vector>

namespace Quarvel::Hrd {

enum class RoadType { Hor, Vert };

struct TMXRoad {
  int beginRowIndex = 0;
  int beginColumnIndex = 0;
  int endRowIndex = 0;
  int endColumnIndex = 0;
  RoadType roadType = RoadType::Hor;

  /// Replaces the list with the runs of the layer's values, in the order of their first tiles.
  static void GetTMXRoadLst(const std::vector<std::vector<int>>& values, std::vector<TMXRoad>& roadLst);

  /// The length in tiles.
  float GetScale() const;

  bool operator==(const TMXRoad&) const = default;
};

}  // namespace Quarvel::Hrd
