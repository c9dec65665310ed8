#include "engine/render/SceneView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Sun.h"

namespace Quarvel {
namespace {

/// Nothing comes nearer to a camera than this share of its height. Moving the near plane out that far keeps road
/// markings apart from the road when they are seen from high up.
constexpr float kClearShareOfHeight = 0.1f;
constexpr float kLeastSunSlope = 0.1f;

}  // namespace

Rect Projector::Cover(const Bounds& box) const {
  Bounds seen;
  // A bit for each side of the view that every corner so far lies beyond.
  unsigned beyond = ~0u;
  bool behind = false;
  for (int i = 0; i < 8; ++i) {
    const Vec4 p = matrix * Vec4{box.Corner(i), 1};
    beyond &=
        (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 | (p.z > p.w) << 5;
    behind |= p.w <= 0;
    if (!behind) seen.Add(Vec3{p} / p.w);
  }
  if (beyond != 0) return {};
  if (behind) return {Vec2{0}, size};
  const Vec2 half = Vec2{size} / 2.0f;
  return Rect{(Vec2{seen.min} + 1.0f) * half, (Vec2{seen.max} + 1.0f) * half}.Grown(1);
}

glm::ivec2 SceneView::PictureSize() {
  const Runtime& runtime = Runtime::Instance();
  return glm::max(glm::ivec2(glm::round(Vec2{runtime.ScreenSize()} * runtime.resolutionScale)), glm::ivec2{1});
}

SceneView::SceneView(const Camera& camera)
    : eye(camera.GetNode().DrawPosition()),
      rotation(camera.GetNode().Rotation()),
      spread(camera.Spread()),
      farPlane(camera.farPlane),
      background(camera.background) {
  const float nearPlane = std::max(camera.nearPlane, eye.y * kClearShareOfHeight);
  projector.size = PictureSize();
  projector.matrix = glm::perspectiveLH_NO(glm::radians(camera.fov), Camera::Aspect(), nearPlane, farPlane) *
                     glm::translate(glm::mat4_cast(glm::inverse(rotation)), -eye);
  const Fxaa* filter = camera.GetNode().Get<Fxaa>();
  fxaa = filter && filter->Enabled();

  const Sun standIn;
  const Sun& sun = Sun::First() ? *Sun::First() : standIn;
  sunDirection = Sun::First() ? sun.GetNode().Forward() : Euler(Sun::kDefaultEuler) * kForward;
  shadowFall = Vec2{sunDirection.x, sunDirection.z} / std::max(-sunDirection.y, kLeastSunSlope);
  sunColor = sun.color.Rgba();
  skyColor = sun.sky.Rgba();
  groundColor = sun.ground.Rgba();
  shadowMapSize = sun.ShadowMapSize();
}

Bounds SceneView::WithShadow(Bounds box, float floor) const {
  const Vec3 fall = Vec3{shadowFall.x, 0, shadowFall.y} * std::max(box.max.y - floor, 0.0f);
  box.min += glm::min(fall, 0.0f);
  box.max += glm::max(fall, 0.0f);
  box.min.y = std::min(box.min.y, floor);
  return box;
}

}  // namespace Quarvel
