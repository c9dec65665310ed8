// An X server of the test's own, with a mouse to move. While it lives, it is this process's display and its children's.
#pragma once

#include "engine/base/Math.h"
#include "support/Process.h"

namespace Quarvel {

class Desktop {
 public:
  static constexpr glm::ivec2 kSize{800, 720};

  Desktop();
  ~Desktop();

  /// Runs xdotool's commands on the game's window, once that is shown; "%1" names the window. Returns their output.
  std::string OnWindow(const std::string& commands) const;
  /// With the left button. Pixels from the window's top-left corner.
  void Drag(glm::ivec2 from, glm::ivec2 to) const;

 private:
  Process m_server;
};

}  // namespace Quarvel
