// Reading the points of a level file.
#pragma once

#include <nlohmann/json.hpp>

#include "levels/LevelRecord.h"

namespace Quarvel::Levels {

inline Vec2 OnGround(const Json& point) { return {point["x"].get<float>(), point["z"].get<float>()}; }

}  // namespace Quarvel::Levels
