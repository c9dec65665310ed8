/*
 * Moves the main camera's node directly: it glides on MoveTo, pans on a drag and steps out or in
 * on the wheel. Dragging is off until a first glide has ended, so MoveTo has to come before it.
 */
#include "city/ControlCamera.h"

#include "city/BuildItem.h"
#include "engine/render/Camera.h"

namespace Quarvel {
namespace {

/// Seconds of glide for a unit, and units of pan for a pixel.
constexpr float costTime = 0.05f;
constexpr float moveNums = 0.02f;
constexpr int minSeeScale = -4;
constexpr int maxSeeScale = 4;
constexpr float CameraMinX = -15, CameraMaxX = 105, CameraMinZ = -40, CameraMaxZ = 80;
/// From what is looked at to the camera.
constexpr Vec3 mPos{13.6f, 20, -14.4f};

Node& Eye() { return Camera::Main()->GetNode(); }

}  // namespace

void ControlCamera::MoveTo(Vec3 buildPos) {
  m_canDrag = false;
  const Vec3 goal = buildPos + mPos;
  // The time grows with the distance: 40 units take 2 seconds.
  Eye().MoveTo(goal, glm::distance(Eye().Position(), goal) * costTime).Then(Owned(*this, [this] { m_canDrag = true; }));
}

void ControlCamera::OnDrag(const PointerEvent& event) {
  if (!m_canDrag) return;
  const Vec2 step = event.delta * moveNums;
  const Vec3 right = Eye().Right();
  const Vec3 forward = Eye().Forward();
  // Both screen directions are laid on the ground, right scaled to x = 1 and forward to z = 1, so
  // neither right.x nor forward.z may be zero.
  const Vec3 to =
      Eye().Position() - Vec3{step.x + step.y * forward.x / forward.z, 0, step.y + step.x * right.z / right.x};
  // A step that would leave the bounds is dropped whole, so the camera doesn't slide along an
  // edge.
  if (to.x > CameraMinX && to.x < CameraMaxX && to.z > CameraMinZ && to.z < CameraMaxZ) Eye().SetPosition(to);
}

void ControlCamera::OnWheel(float notches) {
  const bool out = notches >= 0;
  if (out ? m_seeScale > maxSeeScale : m_seeScale < minSeeScale) return;
  m_seeScale += out ? 1 : -1;
  // Up leans forward when the camera looks down, so its reverse leads backwards while y rises by
  // 1.
  const Vec3 back{-Eye().Up().x, 1, -Eye().Up().z};
  Eye().SetPosition(Eye().Position() + (out ? back : -back));
}

void ControlCamera::OnPointerUp(const PointerEvent& event) {
  const Node* met = BuildItem::TapAt(event.position);
  if (met && met->tag != "Build") Log::Info("其他:{}", met->name);
}

}  // namespace Quarvel
