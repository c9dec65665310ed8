// The hole of a Guide. A tap on it that would reach something beneath ends the step, and is passed on.
#pragma once

#include "engine/ui/Input.h"

namespace Quarvel {

/// Marks a node that a PenetrateMask looks past: a dimmer, a card behind its buttons.
class IgnoreEventRaycast : public Component {};

class PenetrateMask : public Component, public ClickListener {
 public:
  /// The step that the next tap ends.
  int index = 0;

  void OnClick(const PointerEvent& event) override;
};

}  // namespace Quarvel
