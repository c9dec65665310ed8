/*
 * Sweeps a profile along an outline into a triangle mesh, and reshapes such meshes afterwards.
 * ClosedContour turns bare corners into points with a normal and a direction of growth.
 * Loft::Build combines these with the profile and passes the quads between neighbouring rings to a
 * PatchBuilder, which also fills the level ends. The builder winds each triangle by its point
 * normals, so corners may come in either order but the normals must look outwards. Transform and
 * Taper change a mesh in place, while Facet builds it anew.
 */
#include "engine/render/Patch.h"

#include <map>

namespace Quarvel {
namespace {

constexpr float kSamePlace = 1e-4f;
/// A triangle no wider than this comes only from rounding.
constexpr float kThinnest = 1e-5f;
/// A sharp tip that is moved outwards travels at most this many times as far as its edges.
constexpr float kMiterLimit = 3;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec3 Direction(Vec3 vector) { return vector == Vec3{0} ? kUp : glm::normalize(vector); }

/// Leaves an outline counter-clockwise, with no point given twice in a row.
void Tidy(std::vector<Vec2>& corners) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePlace; };
  corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
  if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
  // The sum is twice the signed area, negative for a clockwise outline: (0,0), (0,1), (1,1), (1,0)
  // gives -2 and is reversed.
  float area = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) area += Cross(corners[i], corners[(i + 1) % corners.size()]);
  if (area < 0) std::ranges::reverse(corners);
}

/// Whether the triangle at this corner can be cut off a counter-clockwise outline.
bool IsEar(const std::vector<Vec2>& corners, Vec2 a, Vec2 b, Vec2 c) {
  // A straight corner counts as an ear too, so points along an edge get used up; Triangle then
  // drops the empty triangle. Points are compared by value, so a second corner in the same place
  // as a, b or c does not block the cut.
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(corners, [&](Vec2 p) {
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

/// Collects triangles: shares equal points, drops triangles without area, and turns each to face as its normals do.
class PatchBuilder {
 public:
  void Triangle(const Patch::Point& a, const Patch::Point& b, const Patch::Point& c) {
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    const float longSide = std::max(glm::distance(a.position, b.position), glm::distance(a.position, c.position));
    // The cross product's length is the longer side times the triangle's width across it, so
    // dividing out that side leaves a width to compare.
    if (glm::length(facing) <= longSide * kThinnest) return;
    // Swapping b and c reverses the cross product, so every stored triangle has it on the side of
    // its normals. Facet relies on this.
    const bool outwards = glm::dot(facing, a.normal + b.normal + c.normal) > 0;
    m_patch.triangles.push_back({Index(a), Index(outwards ? b : c), Index(outwards ? c : b)});
  }

  void Cap(std::vector<Vec2> corners, float y, Vec3 normal) {
    Tidy(corners);
    const auto point = [&](Vec2 corner) { return Patch::Point{{corner.x, y, corner.y}, normal}; };
    // An outline that crosses itself runs out of ears; what is left of it stays open.
    for (std::size_t i = 0, misses = 0; corners.size() >= 3 && misses < corners.size(); ++i, ++misses) {
      const std::size_t count = corners.size();
      i %= count;
      const Vec2 a = corners[(i + count - 1) % count], b = corners[i], c = corners[(i + 1) % count];
      if (!IsEar(corners, a, b, c)) continue;
      Triangle(point(a), point(b), point(c));
      // Index i now holds the corner after the cut one, and the loop's ++i steps past it, which
      // spreads the cuts round the outline. A square loses corner 0, then corner 2, and is done.
      corners.erase(corners.begin() + i);
      // The loop's ++misses wraps this to 0, so the search ends only after a full round without an
      // ear.
      misses = -1;
    }
  }

  Patch Take() { return std::move(m_patch); }

 private:
  // Points merge when they round to the same place and the same normal in hundredths. Points in
  // one place with clearly different normals stay apart, which keeps hard edges hard.
  std::uint32_t Index(const Patch::Point& point) {
    const Vec3 p = glm::round(point.position / kSamePlace), n = glm::round(point.normal * 100.0f);
    const auto [entry, added] = m_indices.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z}, m_patch.points.size());
    if (added) m_patch.points.push_back(point);
    return entry->second;
  }

  Patch m_patch;
  std::map<std::array<float, 6>, std::uint32_t> m_indices;
};

}  // namespace

Bounds Patch::Extent() const {
  Bounds bounds;
  for (const Point& point : points) bounds.Add(point.position);
  return bounds;
}

void Patch::Transform(const Mat4& matrix) {
  const glm::mat3 m{matrix};
  const bool mirrored = glm::determinant(m) < 0;
  // The inverse transpose but for a factor; unlike it, this exists for a flattening scale.
  const glm::mat3 cofactors{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
  for (Point& point : points) {
    // The cofactors carry the determinant's sign, so under a mirroring matrix the normal is
    // negated first to keep it outwards. A normal that a flattening scale reduces to zero becomes
    // kUp.
    point = {matrix * Vec4{point.position, 1}, Direction(cofactors * (mirrored ? -point.normal : point.normal))};
  }
  if (!mirrored) return;
  // Mirroring reverses the winding, and swapping two corners restores it.
  for (auto& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

void Patch::Taper(Vec2 topScale, Vec2 topShift) {
  const Bounds bounds = Extent();
  const float height = bounds.Size().y;
  if (height < kSamePlace) return;
  // A tip keeps a trace of width, so that the faces that meet there keep their normals.
  topScale = glm::max(topScale, 1e-3f);
  for (auto& [position, normal] : points) {
    const float share = (position.y - bounds.min.y) / height;
    const Vec2 scale = glm::mix(Vec2{1}, topScale, share);
    const Vec2 across{position.x, position.z};
    // How far x and z move per unit of height. With topScale 0.5, no shift and height 1, a wall
    // point at x = 1 leans by -0.5, so at the foot its normal (1, 0, 0) tilts up to (1, 0.5, 0)
    // before it is normalized.
    const Vec2 lean = (across * (topScale - 1.0f) + topShift) / height;
    const Vec2 sideways = Vec2{normal.x, normal.z} / scale;
    const Vec2 moved = across * scale + topShift * share;
    position = {moved.x, position.y, moved.y};
    normal = Direction({sideways.x, normal.y - glm::dot(lean, sideways), sideways.y});
  }
}

void Patch::Facet() {
  PatchBuilder builder;
  for (const auto& [i, j, k] : triangles) {
    const Vec3 a = points[i].position, b = points[j].position, c = points[k].position;
    // Takes the outward side from the winding alone, so the old normals have no say.
    const Vec3 normal = Direction(glm::cross(b - a, c - a));
    builder.Triangle({a, normal}, {b, normal}, {c, normal});
  }
  *this = builder.Take();
}

Contour ClosedContour(std::vector<Vec2> corners, float smoothDegrees) {
  Tidy(corners);
  const std::size_t count = corners.size();
  const auto edgeNormal = [&](std::size_t from) {
    const Vec2 along = Normalized(corners[(from + 1) % count] - corners[from]);
    // To the right of the direction of travel, which is outwards because Tidy made the outline
    // counter-clockwise.
    return Vec2{along.y, -along.x};
  };
  Contour contour;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = edgeNormal((i + count - 1) % count), after = edgeNormal(i);
    const Vec2 between = Normalized(before + after);
    // Lengthened so that both edges move by one full unit: at a square's corner the dot product is
    // 0.707 and the length 1.414.
    const Vec2 outwards = between / std::max(glm::dot(between, after), 1 / kMiterLimit);
    if (glm::dot(before, after) > std::cos(glm::radians(smoothDegrees))) {
      contour.push_back({corners[i], between, outwards});
    } else {
      contour.push_back({corners[i], before, outwards});
      contour.push_back({corners[i], after, outwards});
    }
  }
  return contour;
}

Patch Loft::Build() const {
  const auto point = [&](std::size_t round, std::size_t up) {
    // The index wraps, so a closed outline's last strip ends at its first point.
    const ContourPoint &o = outline[round % outline.size()], &p = profile[up];
    const Vec2 place = o.position + o.outwards * p.position.x, sideways = o.normal * p.normal.x;
    return Patch::Point{{place.x, p.position.y, place.y}, Direction({sideways.x, p.normal.y, sideways.y})};
  };
  PatchBuilder builder;
  const auto cap = [&](std::size_t up, Vec3 normal) {
    std::vector<Vec2> ring;
    for (const ContourPoint& o : outline) ring.push_back(o.position + o.outwards * profile[up].position.x);
    builder.Cap(std::move(ring), profile[up].position.y, normal);
  };

  if (lid) cap(profile.size() - 1, kUp);
  for (std::size_t up = profile.size() - 1; up > 0; --up) {
    // An open outline has one strip fewer than points. Strips between two points in one place are
    // empty, and the builder drops them.
    for (std::size_t round = 0; round + (closed ? 0 : 1) < outline.size(); ++round) {
      builder.Triangle(point(round, up - 1), point(round + 1, up - 1), point(round + 1, up));
      builder.Triangle(point(round, up - 1), point(round + 1, up), point(round, up));
    }
  }
  if (floor) cap(0, -kUp);
  return builder.Take();
}

}  // namespace Quarvel
