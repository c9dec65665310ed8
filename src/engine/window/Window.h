// The player's window, and the loop that runs the game in it on the real clock.
#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/window/Viewport.h"

namespace Quarvel {

class Runtime;

class Window {
 public:
  /// The window stays hidden until `Run`. Throws, with a message for the player, without a display or a usable GL.
  explicit Window(const std::string& title);
  ~Window();

  Viewport GetViewport() const;
  void SetIcon(const Sprite& icon);

  /// Returns when the player closes the window, or on SIGINT or SIGTERM. While minimised, the game stands still.
  void Run(Runtime& runtime);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace Quarvel
