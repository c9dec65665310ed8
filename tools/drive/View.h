// What a player would see of the running game's screens. Points are pixels from the top-left corner.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Quarvel::View {

/// Between the driver's points and the game's, which count from the lower left. It is its own inverse.
Vec2 Flipped(Vec2 point);

struct Label {
  std::string text;
  std::string screen;
  Rect rect;
};

struct Target {
  std::string name;
  std::string screen;
  std::string text;  ///< The texts on it, joined by blanks.
  Rect rect;
  /// False for a control that takes the tap and does nothing.
  bool interactable = true;
};

// All three are ordered back to front.

/// The screens that paint something in view (`ScreensInView`): the children of the screen layers, and the other
/// children of canvases.
std::vector<std::string> Screens();
std::vector<Label> Texts();
/// The controls that a tap at their centre would reach.
std::vector<Target> Buttons();

}  // namespace Quarvel::View
