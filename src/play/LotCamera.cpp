/*
 * Moves the main camera along a straight line from a node to a viewpoint, scaled to the screen's
 * shape.
 */
#include "play/LotCamera.h"

#include "core/MyUtils.h"
#include "engine/render/Camera.h"

namespace Quarvel::LotCamera {
namespace {

constexpr float kTallAspect = 0.45f;
constexpr float kFlightSeconds = 1;

}  // namespace

float ByAspect(float at9By16) { return MyUtils::Remap(Camera::Aspect(), MyUtils::kDevAspect, kTallAspect, at9By16, 0); }

Tween FlyOut(Node& center, Vec3 viewpoint, float shortBy) {
  // The direction is fixed here, the centre read at each step. A way of 10 with `shortBy` 2 ends 8
  // out.
  const Vec3 way = viewpoint - center.Position();
  const auto place = [&center, direction = Normalized(way)](float distance) {
    Camera::Main()->GetNode().SetPosition(center.Position() + direction * distance);
  };
  return TweenValue(center, 0.0f, glm::length(way) - shortBy, kFlightSeconds, place).Eased(Ease::Linear);
}

}  // namespace Quarvel::LotCamera
