// Turns a layout into the level file that the game reads. docs/levels.md states the geometry.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "levels/Layout.h"

namespace Quarvel::Levels {

using Json = nlohmann::ordered_json;

/// The limit of a challenge lot, in steps or in seconds.
struct ChallengeLimits {
  enum Kind { kNone, kSteps, kTime };

  Kind kind = kNone;
  int limit = 0;  ///< Any win within it earns one medal.
  int twoMedals = 0;
  int threeMedals = 0;
};

struct Limits {
  int time = 0;  ///< Seconds, in the main game.
  int walk = 0;  ///< Steps, in the main game.
  ChallengeLimits challenge;
};

Json LevelRecord(const Layout& layout, int number, const Limits& limits);

/// The `config` of a challenge file; lots and grid puzzles have the same.
Json ConfigRecord(const ChallengeLimits& limits);

/// Ground, roads, gates and parking marks only. `size` includes the border; `origin` is the lower-left world cell.
Json BareLotRecord(Cell size, Cell origin = Layout::kUsualOrigin);

/// The id that the game gives to `layout.cars[index]`: its place among the children of "CarPar".
int CarId(const Layout& layout, int index);

/// {"x", "y", "z"}, to a hundredth.
Json PointRecord(Vec3 point);

}  // namespace Quarvel::Levels
