// An axis-aligned box in space.
#pragma once

#include <limits>

#include "engine/base/Math.h"

namespace Quarvel {

struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  /// For an index from 0 to 7.
  Vec3 Corner(int index) const { return glm::mix(min, max, glm::bvec3{index & 1, index & 2, index & 4}); }

  void Add(Vec3 point) { Add({point, point}); }
  void Add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

  /// The box round this one once it has been moved, turned and scaled.
  Bounds Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    const Vec3 center = matrix * Vec4{Center(), 1};
    const Vec3 half = Size() * 0.5f;
    const Vec3 reach = glm::abs(matrix[0] * half.x) + glm::abs(matrix[1] * half.y) + glm::abs(matrix[2] * half.z);
    return {center - reach, center + reach};
  }
};

}  // namespace Quarvel
