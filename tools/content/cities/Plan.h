// What is written by hand about the cities, under assets/city (see docs/city.md). Points and rectangles lie on the
// ground: their y is the scene's z.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Quarvel::Cities {

struct Plot {
  int id = 0;
  Vec2 size{0};
  float price = 1;  ///< A factor on the price of whatever stands on it.
};

/// A model in the colours of one city.
struct BuildingType {
  int id = 0;  ///< From 1, over all cities.
  std::string model;
  std::string name;
  Plot plot;
  float height = 0;  ///< Of the finished building's bulk, without spires.
  std::string wall, roof, yard;
};

struct Area {
  int id = 0;
  Rect rect;
  std::string ground;
  /// Models, in the order in which the player builds them.
  std::vector<std::string> buildings;
  /// Places chosen by hand, by model: they go to the first building of that model.
  std::map<std::string, Vec2> sites;
};

/// A stretch of road along x or z.
struct Street {
  Vec2 from{0};
  Vec2 to{0};
  float width = 0;
};

struct CarRoute {
  std::vector<Vec2> points;
  float scale = 1;
};

/// Props strewn over a grid, wherever there is room.
struct Scatter {
  std::vector<std::string> props;
  std::vector<std::string> paints;
  Rect rect;         ///< Empty for as far as the camera sees.
  float step = 1;    ///< Of the grid.
  float room = 1;    ///< The side of the square that each keeps to itself.
  float jitter = 0;  ///< How far it may stray from the grid.
  float chance = 1;
  Vec2 scale{1};  ///< Least and most.
  bool turn = false;
  /// Each prop at most once.
  bool once = false;
};

struct CityPlan {
  int id = 0;
  std::string name;
  std::string pavement;
  std::string lamp;
  std::vector<BuildingType> types;
  std::vector<Area> areas;
  /// The streets on which no car drives.
  std::vector<Street> sideStreets;
  std::vector<CarRoute> cars;
  std::vector<std::vector<Vec2>> walks;
  /// Ground outside the areas that the hand-made scenery takes.
  std::vector<Rect> kept;
  /// Between the plots, and round the areas.
  std::vector<Scatter> gardens, outskirts;
};

struct View {
  Quat rotation{kNoRotation};
  float fov = 0;
};

struct Plan {
  View view;
  std::vector<Plot> plots;
  std::vector<CityPlan> cities;
};

/// Reads the folder assets/city. Throws an error that names the file at fault.
Plan ReadPlan(const std::filesystem::path& folder);

}  // namespace Quarvel::Cities
