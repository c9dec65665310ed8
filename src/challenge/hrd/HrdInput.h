// The touch surface of the grid puzzle: a press chooses a car, and the drag that follows gives it at most one move.
#pragma once

#include "engine/ui/Input.h"

namespace Quarvel::Hrd {

class HrdCar;

class HrdInput : public Component, public PressListener, public DragListener {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  /// False while the drag is too short, or across the car's axis.
  static bool UsedDrag(HrdCar& car, Vec2 delta);

  Handle<HrdCar> m_tSelectCar;
};

}  // namespace Quarvel::Hrd
