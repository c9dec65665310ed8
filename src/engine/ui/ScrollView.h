// A vertical list that follows the finger, coasts, and springs back at its ends. It clips to its own rectangle.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace Quarvel {

class ScrollView : public Mask, public DragListener, public WheelListener {
 public:
  /// Raised with the normalised position whenever the content has moved.
  Signal<float> onScroll;

  /// A child anchored, with its pivot, at the view's top; its height is the length of the list.
  Node& Content() const { return *m_content; }

  /// Canvas units scrolled from the top; the content's anchored y.
  float Offset() const;
  /// 1 at the top, 0 at the end.
  float NormalizedPosition() const;
  /// Jumps there and stops coasting.
  void SetNormalizedPosition(float position);

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  float MaxOffset() const;
  void SetOffset(float offset);
  void Coast(float seconds);

  Handle<Node> m_content;
  bool m_dragging = false;
  float m_dragOrigin = 0;  ///< The offset less the finger's height when the drag began.
  float m_velocity = 0;    ///< Canvas units a second.
  float m_lastOffset = 0;
};

}  // namespace Quarvel
