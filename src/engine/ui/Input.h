// Pointers. The mouse is one finger. Screen points are pixels from the lower left.
//
// A component receives pointer events by also deriving from one of the listeners below. An event goes to the front
// graphic under the press that blocks pointers, and from there up the tree to the first node with a listener of its
// kind.
//
// A tap that opens or closes something goes no further: the second tap of a double tap, or of a double click, reaches
// nothing when the first changed the screens in view (`ScreensInView`: a screen or a page came into view or left it).
// For `kGestureSeconds` after such a tap, a finger that lands near where it lifted is held back, unseen by listeners
// and by the polled touches, until it shows what it is. One that lifts is swallowed. One that moves as far as a drag is
// a swipe or a pan, the player's next move: it goes through from where it landed, a frame late, and clicks nothing.
// The change may show in the frames after the tap, as when a screen loads; a finger that landed before it then clicks
// nothing when it lifts.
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

/// Real seconds after a tap in which a tap near it belongs to the same gesture. The second press of a double tap, or
/// of a double click, lands some 0.1 to 0.3 s after the first lifted, and without this it would reach whatever the
/// first tap put under the finger or uncovered there: the restart under the video's close, the city under a dialog's,
/// a challenge's price under the button that opened the list. A player who means to tap what has come into view needs
/// longer than this to see it and aim.
inline constexpr double kGestureSeconds = 0.4;

/// How far from a tap the next tap of the same gesture may land, as a share of the screen's shorter side. A press
/// further off is the player's next move.
inline constexpr float kGestureReach = 0.15f;

/// A tap has opened or closed something, and its moment lasts: a tap near it now would reach nothing.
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
