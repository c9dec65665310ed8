// Pointers. The mouse is one finger. Screen points are pixels from the lower left.
//
// A component receives pointer events by also deriving from one of the listeners below. An event goes to the front
// graphic under the press that blocks pointers, and from there up the tree to the first node with a listener of its
// kind.
//
// A tap whose click destroys the node that it landed on has closed something: a screen, a card or a dialog, or the
// host's video. For `kAfterClosingTap` after it lifts, a finger that lands near where it lifted reaches nothing,
// neither a listener nor the polled touches, until it lifts again.
#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace Quarvel {

struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// Since the last drag event.
  Vec2 delta{0};
};

struct PressListener {
  virtual ~PressListener() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also comes, early, when a drag takes the press away to another node, such as a list round a button.
  virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release over the same node, with no drag taken by another node in between.
struct ClickListener {
  virtual ~ClickListener() = default;
  virtual void OnClick(const PointerEvent&) = 0;
};

/// A drag begins once the pointer is `Input::kDragThreshold` pixels from its press.
struct DragListener {
  virtual ~DragListener() = default;
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnDragEnd(const PointerEvent&) {}
};

struct WheelListener {
  virtual ~WheelListener() = default;
  /// Positive when the wheel is turned away from the player.
  virtual void OnWheel(float notches) = 0;
};

/// A finger on the screen in this frame, for code that polls.
struct Touch {
  enum class Phase { Began, Moved, Still, Ended };

  int id = 0;
  Phase phase = Phase::Began;
  Vec2 position{0};
  Vec2 delta{0};
  /// The press landed on a graphic that blocks pointers.
  bool overUi = false;
};

namespace Input {

inline constexpr float kDragThreshold = 10;

/// Real seconds after a closing tap in which presses are swallowed. The second press of a double tap, or of a double
/// click, lands some 0.1 to 0.3 s after the first lifted, and without this it would reach whatever the close uncovered
/// under the finger: the restart button under the video's close, the city under a dialog's. A player who means to tap
/// what has come into view needs longer than this to see it and aim.
inline constexpr double kAfterClosingTap = 0.4;

/// How far from the closing tap the second tap of the same gesture may land, as a share of the screen's shorter side.
/// A press further off, such as a swipe begun elsewhere just after the close, is the player's next move.
inline constexpr float kGestureReach = 0.15f;

/// Presses are being swallowed after a closing tap: a tap now, near it, would reach nothing.
bool SwallowsPresses();

/// A wheel turn that no listener takes shows here as a short two-finger pinch.
std::span<const Touch> Touches();

/// The nodes whose graphics block pointers at a screen point, front to back.
std::vector<Node*> RaycastAll(Vec2 screenPoint);
/// Clicks the first listener on or above `node`.
void SendClick(Node& node, const PointerEvent& event);

/// For the window and the driver. The events take effect at the start of the next frame.
void Press(int finger, Vec2 position);
void Move(int finger, Vec2 position);
void Release(int finger, Vec2 position);
void Wheel(Vec2 position, float notches);

/// Delivers the waiting events. Only the Runtime calls this.
void Dispatch();

}  // namespace Input
}  // namespace Quarvel
