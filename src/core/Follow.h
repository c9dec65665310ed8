// Keeps a screen object (a sign, a bubble, an arrow) over a point of the 3D scene. Call it from OnLateFrame.
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Quarvel::Follow {

/// Anchors `follower` to the lower left of its layer, `offset` canvas units from where `world` is seen.
inline void Place(Node& follower, Vec3 world, Vec2 offset = Vec2{0}) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  follower.SetAnchor(Vec2{0});
  follower.SetAnchoredPosition(Canvas::FromScreen(camera->WorldToScreen(world)) + offset);
}

/// As `Place`, and shrinks with the distance: `offset` and `scale` hold when the camera is `fullSizeDistance` away.
inline void PlaceInDepth(Node& follower, Vec3 world, float fullSizeDistance, Vec2 offset = Vec2{0}, float scale = 1) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const float nearness = fullSizeDistance / glm::distance(camera->GetNode().Position(), world);
  Place(follower, world, offset * nearness);
  follower.SetLocalScale(scale * nearness);
}

}  // namespace Quarvel::Follow
