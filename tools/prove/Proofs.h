// Each proof launches the real game on a save of its own, and wins one level or challenge in it by pointer.
#pragma once

#include "app/Game.h"

namespace Quarvel {

/// What was left of the limits at the win.
struct Margin {
  int steps = 0;
  int seconds = 0;
};

/// Options for a game whose player has come to a level, and is offered nothing on the way to its lot.
Game::Options AtLevel(int level);

// These throw when the game is not won or an error is logged.

Margin ProveLevel(int level);
/// Anything less than three medals is a failure.
void ProveChallenge(int id);

}  // namespace Quarvel
