// The city's camera. It hangs at a fixed angle behind a focus point, which one finger pans and the game moves; two
// fingers, or the wheel, change the distance; a tap picks a building.
#pragma once

#include <span>

#include "engine/ui/Input.h"

namespace Quarvel {

class MyController : public Component {
 public:
  static inline Handle<MyController> Instance;

  static constexpr float kMinDistance = 25;
  static constexpr float kMaxDistance = 60;

  /// Replaces the focus and the pan area by those of a city. Throws for a city that has none.
  void UpdateRange(int cityId);
  void SetControl(bool active) { cannotControl = !active; }
  /// Control is on and no glide is running.
  bool TakesTouches() const { return !cannotControl && moveFinish; }

  Vec3 Focus() const { return m_rtFocus->Position(); }
  float FocusDistance() const { return m_FocusDistance; }
  /// Where a pan from here may end, in x and z, with the camera `d` away.
  Rect GetCurRange(float d) const;

  /// Glides to the ground under a point.
  void MoveTo(Vec3 buildPos);
  /// Draws back to the widest view.
  void CameraScale(float time, Action finishCallback);
  /// Pans by a finger's move in pixels.
  void OneFingerMove(Vec2 delta);

 protected:
  void OnCreate() override { Instance = this; }
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  Handle<Node> RangeNode(std::string_view name) const;
  void FollowFinger(const Touch& touch);
  void FollowPinch(const Touch& first, const Touch& second);

  /// Pixels between the fingers in the last frame of a running pinch.
  std::optional<float> m_lastDistance;
  /// Set while a single finger that began on the city is down.
  std::optional<Vec2> m_scFingerDownPoint;
  Handle<Node> _objRange;
  Handle<Node> m_rtFocus;
  Handle<Node> m_rtLB;
  Handle<Node> m_rtRT;
  float m_FocusDistance = 40;
  bool cannotControl = false;
  bool moveFinish = false;
};

}  // namespace Quarvel
