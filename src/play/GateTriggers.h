// The invisible boxes on the exit road. They lie under a Scenery, whose gate they work. In a lot they answer a
// collider tagged "Car"; in the grid puzzle, one whose parent is.
#pragma once

#include "engine/scene/Component.h"

namespace Quarvel {

class Scenery;

class GateTrigger : public Component {
 protected:
  virtual void OnCar(Node& car, Scenery& scenery) = 0;

 private:
  void OnContact(BoxCollider& other) final;
};

/// Before the gate: raises it, and shows a happy face over the car.
class PoleUpCheck : public GateTrigger {
  void OnCar(Node& car, Scenery& scenery) override;
};

/// Beyond the gate: fires its ribbon.
class NowOutPoleCheck : public GateTrigger {
  void OnCar(Node& car, Scenery& scenery) override;
};

// For a theme's own templates, in the main lot only.

/// Raises the gate.
class PoleCheck : public GateTrigger {
  void OnCar(Node& car, Scenery& scenery) override;
};

/// Asks the gate to close, which it does by itself anyway.
class PoleDownCheck : public GateTrigger {
  void OnCar(Node& car, Scenery& scenery) override;
};

/// Counts the car off.
class ExitCheck : public GateTrigger {
  void OnCar(Node& car, Scenery& scenery) override;
};

}  // namespace Quarvel
