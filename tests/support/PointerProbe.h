// Records the pointer events that reach its node, and the touches of every frame.
#pragma once

#include "engine/ui/Input.h"

namespace Quarvel {

class PointerProbe : public Component, public DragListener, public WheelListener {
 public:
  std::vector<PointerEvent> drags;  ///< The last event of each.
  float notches = 0;
  std::vector<float> spreads;  ///< The distance between two fingers, in each frame that has two.

  void OnDrag(const PointerEvent&) override {}
  void OnDragEnd(const PointerEvent& event) override { drags.push_back(event); }
  void OnWheel(float turned) override { notches += turned; }

 protected:
  void OnFrame() override {
    const auto touches = Input::Touches();
    if (touches.size() == 2) spreads.push_back(glm::distance(touches[0].position, touches[1].position));
  }
};

}  // namespace Quarvel
