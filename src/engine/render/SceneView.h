// The camera and the light of one frame, as plain values.
#pragma once

#include "engine/render/Bounds.h"

namespace Quarvel {

class Camera;

/// Maps the world onto a picture.
struct Projector {
  /// To clip space.
  Mat4 matrix{1};
  glm::ivec2 size{0};

  /// The pixels that a box may cover, with one to spare; empty when it is out of view.
  Rect Cover(const Bounds& box) const;
  bool operator==(const Projector&) const = default;
};

struct SceneView {
  /// Pixels of the picture of the scene, by the Runtime's screen size and resolution scale.
  static glm::ivec2 PictureSize();

  SceneView() = default;
  /// With the scene's first sun, or else the default one.
  explicit SceneView(const Camera& camera);

  Projector projector;
  Vec3 eye{0};
  Quat rotation = kNoRotation;
  Vec2 spread{1};
  float farPlane = 0;
  Color background;
  bool fxaa = false;

  Vec3 sunDirection{0};
  /// How far a shadow reaches in x and z for each unit of height.
  Vec2 shadowFall{0};
  Vec3 sunColor{0};
  Vec3 skyColor{0};
  Vec3 groundColor{0};
  /// Texels along a side of the shadow map; 0 without shadows.
  int shadowMapSize = 0;

  /// Round a box and its shadow, as far down as `floor`.
  Bounds WithShadow(Bounds box, float floor) const;
  bool operator==(const SceneView&) const = default;
};

}  // namespace Quarvel
