// The bare surface of one shape, and the few operations from which every shape is made.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Bounds.h"

namespace Quarvel {

struct Patch {
  struct Point {
    Vec3 position;
    Vec3 normal;
  };

  std::vector<Point> points;
  /// Clockwise seen from outside.
  std::vector<std::array<std::uint32_t, 3>> triangles;

  Bounds Extent() const;
  void Transform(const Mat4& matrix);
  /// Scales and slides the top in x and z, and the rest in proportion to its height.
  void Taper(Vec2 topScale, Vec2 topShift);
  /// Gives every triangle its own normal.
  void Facet();
};

/// A point of a line in a plane. A sharp corner is two of them in one place, with different normals.
struct ContourPoint {
  Vec2 position{0};
  Vec2 normal{0};
  /// Where the point goes when the whole line moves outwards by one unit.
  Vec2 outwards{0};
};
using Contour = std::vector<ContourPoint>;

/// The closed line through `corners`, given in either order. Turns of less than `smoothDegrees` are shaded as curves.
Contour ClosedContour(std::vector<Vec2> corners, float smoothDegrees);

/// Sweeps a `profile` (x: distance outwards, y: height; from the bottom up) along an `outline` (x and z).
struct Loft {
  Contour outline;
  Contour profile;
  /// The outline's last point joins its first.
  bool closed = true;
  /// Level faces close the profile's first and last ring.
  bool floor = false;
  bool lid = false;

  Patch Build() const;
};

}  // namespace Quarvel
