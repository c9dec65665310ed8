// Turns the window's mouse and touch events into the game's fingers. The left mouse button is one finger.
#pragma once

#include <cstdint>
#include <map>

#include "engine/window/Viewport.h"

union SDL_Event;

namespace Quarvel {

class Pointers {
 public:
  /// Ignores events of other kinds, and presses on the bars.
  void Handle(const SDL_Event& event, const Viewport& viewport);

 private:
  /// A touch device and its own number for a finger.
  using Key = std::pair<std::int64_t, std::int64_t>;

  void Press(Key key, Vec2 point, const Viewport& viewport);
  void Move(Key key, Vec2 point) const;
  void Release(Key key, Vec2 point);

  std::map<Key, int> m_down;
};

}  // namespace Quarvel
