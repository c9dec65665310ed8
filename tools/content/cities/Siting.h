// Finds each building a place in its area: clear of streets, paths and other plots, and where no neighbour hides it
// from the camera.
#pragma once

#include "cities/Footprint.h"
#include "cities/Plan.h"

namespace Quarvel::Cities {

struct Building {
  BuildingType type;
  int area = 0;
  Vec2 at{0};

  Rect Footprint() const { return Around(at, type.plot.size); }
  /// The ground under the box that takes its taps.
  Rect Bulk() const { return Around(at, BulkSize(type)); }
  static Vec2 BulkSize(const BuildingType& type) { return type.plot.size - 1.0f; }
};

/// The city's buildings in the order of play. Throws when an area has no room for all of its own.
std::vector<Building> SiteBuildings(const CityPlan& city, std::span<const Rect> paved, const View& view);

}  // namespace Quarvel::Cities
