// A city's roads and footways, and what is painted and built along them.
#pragma once

#include "cities/Plan.h"

namespace Quarvel::Cities {

struct Streets {
  std::vector<Rect> roads;
  /// Each lies under a road and shows on both sides of it.
  std::vector<Rect> pavements;
  /// Under the walks.
  std::vector<Rect> paths;
  std::vector<Rect> kerbs;
  /// The stretches of centre line between junctions; they have no width.
  std::vector<Rect> centerLines;
  /// Each spans its road from kerb to kerb.
  std::vector<Rect> crossings;
  std::vector<Vec2> lamps;
};

/// Lays a road under each pair of opposite car routes and along each side street. Throws for a route that has no
/// opposite.
Streets LayStreets(const CityPlan& city);

}  // namespace Quarvel::Cities
