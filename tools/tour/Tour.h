// A tour of the game for the eye: every screen, theme and city at one screen shape, taken by the driver in the real
// game, and laid out on contact sheets. Each stop starts a game of its own, on a save made for it.
#pragma once

#include "engine/render/Bitmap.h"

namespace Quarvel {

struct TourSettings {
  glm::ivec2 screen{720, 1280};
  std::filesystem::path out;
  /// A few stops of each kind, to prove that every kind can be reached.
  bool shortRun = false;
};

struct Stop {
  std::string name;
  Bitmap picture;
};

/// Each returns its stops in order. A stop that cannot be reached is logged as an error and left out. A screen
/// opened on its own may log errors for what its caller would have given it; that does not fail its stop.
std::vector<Stop> TourFlow(const TourSettings& settings);
std::vector<Stop> TourScreens(const TourSettings& settings);
std::vector<Stop> TourThemes(const TourSettings& settings);
std::vector<Stop> TourCities(const TourSettings& settings);

/// Since the start of the tour.
int FailedStops();

/// Writes `out/<shape>/<sheet>.png` with `<sheet>.txt`, which names the pictures row by row, and each picture.
void SaveSheet(const TourSettings& settings, std::string_view sheet, const std::vector<Stop>& stops);

}  // namespace Quarvel
