/*
 * Converts between world points and places on the screen. Both directions scale by Spread, half
 * the view's extent at distance one, and have to share it to stay each other's inverse. Enabled
 * cameras are kept in a Roster, from which Main takes the first.
 */
#include "engine/render/Camera.h"

#include "engine/Runtime.h"
#include "engine/render/Roster.h"
#include "engine/scene/Fields.h"

namespace Quarvel {

Camera* Camera::Main() { return Roster<Camera>::First(); }

float Camera::Aspect() { return ScreenSize().x / ScreenSize().y; }

Vec2 Camera::Spread() const { return Vec2{Aspect(), 1} * std::tan(glm::radians(fov) / 2); }

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 seen = glm::inverse(GetNode().Rotation()) * (world - GetNode().Position());
  // A point level with the camera would divide by zero, so it is put mid-screen at distance 0.
  // Points behind keep their negative z.
  if (std::abs(seen.z) < 1e-6f) return {0.5f, 0.5f, 0};
  return {0.5f + 0.5f * Vec2{seen} / (Spread() * seen.z), seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3{ScreenSize(), 1}; }

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
  // Its z stays 1 until the origin is found, so that scaling by nearPlane lands on the near plane;
  // normalizing comes after.
  const Vec3 along = GetNode().Rotation() * Vec3{(pixels / ScreenSize() * 2.0f - 1.0f) * Spread(), 1};
  return {GetNode().Position() + along * nearPlane, glm::normalize(along)};
}

void Camera::Bind(Fields& fields) {
  fields("fov", fov);
  fields("near", nearPlane);
  fields("far", farPlane);
  fields("background", background);
}

void Camera::OnEnable() { Roster<Camera>::Add(*this); }
void Camera::OnDisable() { Roster<Camera>::Remove(*this); }

}  // namespace Quarvel
