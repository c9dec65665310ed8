// Fills free ground with props: trees, fields, the houses of the outskirts.
#pragma once

#include "cities/Plan.h"
#include "engine/base/Random.h"

namespace Quarvel::Cities {

struct Prop {
  std::string model;
  std::string paint;
  Vec2 at{0};
  float yaw = 0;
  float scale = 1;
};

/// Runs the scatters one after another over `ground`; each takes what `taken` and those before it have left.
std::vector<Prop> Strew(const std::vector<Scatter>& scatters, const Rect& ground, std::vector<Rect> taken,
                        Random& random);

}  // namespace Quarvel::Cities
