// The perspective view of the scene, along its node's z axis. Its sums need no GL.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Camera : public Component {
 public:
  /// Vertical, in degrees.
  float fov = 45;
  float nearPlane = 0.3f;
  float farPlane = 700;
  Color background{0.66f, 0.86f, 1};

  /// The running camera that was enabled first, or null. It is the one that is drawn.
  static Camera* Main();

  /// The screen's width over its height.
  static float Aspect();

  /// x and y from 0 to 1 across the screen, from the lower left; z is the distance along the camera's axis.
  Vec3 WorldToViewport(Vec3 world) const;
  /// As `WorldToViewport`, with x and y in pixels.
  Vec3 WorldToScreen(Vec3 world) const;
  /// From the near plane through a point given in pixels from the lower left.
  Ray ScreenPointToRay(Vec2 pixels) const;

  /// The tangents of half the horizontal and half the vertical angle of view.
  Vec2 Spread() const;

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

/// On the camera's node: smooths edges with a filter over the finished picture, in place of multisampling.
class Fxaa : public Component {};

}  // namespace Quarvel
