// How the camera looks at a lot, and its flight there.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel::LotCamera {

inline const Quat kFixedRotation = Euler({55.978f, -8.323f, 0.395f});
/// Vertical, in degrees.
inline constexpr float kFovy = 45;

/// A length that is `at9By16` on such a screen and 0 on one of 9:20; more on a wider one.
float ByAspect(float at9By16);

/// Backs the main camera away from `center` towards `viewpoint`, and stops `shortBy` before it. Ends with `center`.
Tween FlyOut(Node& center, Vec3 viewpoint, float shortBy);

}  // namespace Quarvel::LotCamera
