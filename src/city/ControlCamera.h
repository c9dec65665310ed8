// A simpler city camera than MyController, driven by the pointer events of a screen node that covers the city. It
// moves the main camera itself. No shipped scene uses it.
#pragma once

#include "engine/ui/Input.h"

namespace Quarvel {

class ControlCamera : public Component, public DragListener, public WheelListener, public PressListener {
 public:
  /// Glides to look at a point. Dragging is allowed once the glide has ended.
  void MoveTo(Vec3 buildPos);

  void OnDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool m_canDrag = false;
  /// Wheel steps out, less those in.
  int m_seeScale = 0;
};

}  // namespace Quarvel
