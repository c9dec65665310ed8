// Tells a tap on a cell of the shop from a scroll of its list. It sits on the list.
#pragma once

#include "engine/ui/Input.h"

namespace Quarvel {

class SkinItem;

class SVTouchListener : public Component, public PressListener, public DragListener {
 public:
  /// Screen pixels from the press at which it becomes a scroll.
  static constexpr float kCritical = 12;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  std::vector<SkinItem*> Cells() const;
};

}  // namespace Quarvel
