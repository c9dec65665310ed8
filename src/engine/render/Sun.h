// The scene's one light. It shines along its node's z axis; what it does not reach is lit by the sky and the ground.
// The defaults show a sunlit level surface in just the colour that it was given.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Sun : public Component {
 public:
  enum class ShadowResolution { Low, Medium, High };

  /// How the sun is turned in a scene that has none, and a good choice for one that has.
  static constexpr Vec3 kDefaultEuler{52, 62, 0};

  Color color{0.43f, 0.37f, 0.22f};
  /// Ambient light on surfaces that face up, and on those that face down.
  Color sky{0.63f, 0.68f, 0.81f};
  Color ground{0.73f, 0.69f, 0.72f};
  bool shadows = true;
  ShadowResolution shadowResolution = ShadowResolution::High;

  /// Texels along a side of its shadow map; 0 without shadows.
  int ShadowMapSize() const;

  /// The running sun that was enabled first, or null.
  static Sun* First();

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quarvel
