// The board's share of a grid level file: `carLst`, the size and the exit.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "puzzles/Puzzle.h"

namespace Quarvel::Puzzles {

nlohmann::json ToJson(const Puzzle& puzzle);

/// Throws when a key is missing, the board is larger than `kMaxSide`, or a car is off the board or on another.
Puzzle PuzzleFromJson(const nlohmann::json& file);

}  // namespace Quarvel::Puzzles
