// The surface behind a lot's display that takes presses and drags. One press makes at most one attempt to move one
// car; a drag that begins beside a car picks it up on the way.
#pragma once

#include "engine/ui/Input.h"

namespace Quarvel {

class Car;

class MyGameInput : public Component, public PressListener, public DragListener {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { beginCheck = false; }
  void OnDrag(const PointerEvent& event) override;

 private:
  void Choose(const Node* touched);

  Handle<Car> mSelectedCar;
  /// The press has not chosen a car yet.
  bool beginCheck = false;
};

}  // namespace Quarvel
