// The whole game, put together and started. The player's program, the driver and the tests each make one and run its
// frames; destroying it closes the game as closing its window does.
#pragma once

#include "engine/Runtime.h"

namespace Quarvel {

class Game {
 public:
  struct Options : Runtime::Options {
    /// Opens the debug panel to this player.
    bool debug = false;
    /// The address of the scene to begin with; empty for none.
    std::string firstScene = "scenes/Launch";
    /// Called before anything of the game has run: the place for a test to listen in or add its own components.
    std::function<void(Runtime&)> prepare;
  };

  /// Throws, with a message for the player, when the save or the font cannot be opened.
  explicit Game(const Options& options);

  Runtime runtime;
};

}  // namespace Quarvel
