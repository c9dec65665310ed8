// Vectors, rotations and colours.
//
// Space is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quarvel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A positive angle about `kUp` turns clockwise seen from above.
inline Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

/// Turns about z, then x, then y.
inline Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

/// The inverse of `Euler`, each angle in -180..180.
inline Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float pitch = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
  if (std::abs(m[2][1]) > 0.99999f) return glm::degrees(Vec3{pitch, std::atan2(-m[0][2], m[0][0]), 0});
  return glm::degrees(Vec3{pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector{0};
}

/// Points the z axis along `forward`, without roll.
inline Quat LookRotation(Vec3 forward) {
  const float pitch = std::atan2(-forward.y, glm::length(Vec2{forward.x, forward.z}));
  return Euler(glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), 0}));
}

/// sRGB with straight alpha, each part 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Vec4 Rgba() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color From(Vec4 rgba) { return {rgba.r, rgba.g, rgba.b, rgba.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An axis-aligned rectangle; y grows upwards.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{kForward};  ///< Of unit length.
};

}  // namespace Quarvel
