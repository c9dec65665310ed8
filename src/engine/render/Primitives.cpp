/*
 * Turns a model element's tag and attributes into a Loft, whose Build makes the triangles.
 * ReadPrimitive finds the tag in a table and calls that shape's reader. Round shapes start from
 * Turned, an outline of radius zero whose points differ only in direction, so the profile's x acts
 * as a radius. The others start from an outline of real size, and the profile's x is an offset
 * from it. Solid and Sheet supply the profile for several shapes, and some readers then adjust its
 * points, so the profile must be complete before they do.
 */
#include "engine/render/Primitives.h"

namespace Quarvel {
namespace {

constexpr float kFullTurn = 360;
// At 40 degrees a regular 12-sided outline, turning 30 at each corner, is shaded round, while an
// 8-sided one, turning 45, shows its edges.
constexpr float kDefaultSmoothDegrees = 40;
constexpr int kMostSegments = 128;

/// Clockwise from +z in an outline; from straight up, outwards, in a profile.
Vec2 Bearing(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

/// Adds the `steps` + 1 points of an arc.
void AddArc(Contour& contour, Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, so a full turn repeats its first point. The arc may run backwards, and
  // its normals still point away from the center. With radius 0 the points coincide but keep their
  // own directions. At least one step is needed, as the count is a divisor.
  for (int i = 0; i <= steps; ++i) {
    const Vec2 normal = Bearing(glm::mix(from, to, static_cast<float>(i) / steps));
    contour.push_back({center + normal * radius, normal, normal});
  }
}

int ReadCount(Attributes& attributes, std::string_view name, int fallback, int least) {
  const int count = attributes.Get(name, fallback);
  if (count < least || count > kMostSegments) {
    attributes.Source().Fail(fmt::format("{} must be from {} to {}", name, least, kMostSegments));
  }
  return count;
}

int ReadSteps(Attributes& attributes) { return ReadCount(attributes, "steps", 1, 1); }

std::vector<Vec2> ReadPoints(Attributes& attributes, std::size_t least) {
  const auto numbers = attributes.Get<std::vector<float>>("points", {});
  if (numbers.size() % 2 != 0 || numbers.size() < least * 2) {
    attributes.Source().Fail(fmt::format("points must be at least {} pairs of numbers", least));
  }
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
  return points;
}

/// A loft round the y axis, in which the profile's x is the radius.
Loft Turned(int segments, float from = 0, float to = kFullTurn) {
  // The arc already holds both its ends, so joining last to first would add an empty strip to a
  // full turn and a wrong one to a partial turn.
  Loft loft{.closed = false};
  AddArc(loft.outline, Vec2{0}, 0, from, to, segments);
  return loft;
}

Loft TurnedThroughArc(Attributes& attributes) {
  return Turned(ReadCount(attributes, "segments", 16, 1), attributes.Get("from", 0.0f),
                attributes.Get("to", kFullTurn));
}

Contour RoundedRectangle(Vec2 size, float radius, int steps) {
  // A larger radius would push the arc centers past the middle of the rectangle.
  radius = std::min({radius, size.x / 2, size.y / 2});
  Contour outline;
  for (const float from : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // The sign of the diagonal bearing picks the quadrant: 45 degrees gives (1, 1), 135 gives (1,
    // -1).
    AddArc(outline, glm::sign(Bearing(from + 45)) * (size / 2.0f - radius), radius, from, from + 90, steps);
  }
  return outline;
}

/// Makes a closed solid of the outline, with its upper and lower edge rounded.
Loft Solid(Loft loft, float height, float round, int steps) {
  round = std::min(round, height / 2);
  if (round > 0) {
    // The profile starts inset by `round`, swells to the outline and draws in again, so the
    // overall size is kept. Height 1 and round 0.1 run from (-0.1, -0.5) to (0, -0.4), then from
    // (0, 0.4) to (-0.1, 0.5). The gap between the arcs becomes the wall.
    AddArc(loft.profile, {-round, round - height / 2}, round, 180, 90, steps);
    AddArc(loft.profile, {-round, height / 2 - round}, round, 90, 0, steps);
  } else {
    loft.profile = {{{0, -height / 2}, {1, 0}}, {{0, height / 2}, {1, 0}}};
  }
  loft.floor = loft.lid = true;
  return loft;
}

/// The outline, grown by `radius`, as one face that looks up.
Loft Sheet(Loft loft, float radius = 0) {
  // A single ring makes no walls, so the lid is the whole shape.
  loft.profile = {{{radius, 0}, {0, 1}}};
  loft.lid = true;
  return loft;
}

Loft Box(Attributes& attributes) {
  const Vec3 size = glm::abs(attributes.Get("size", Vec3{1}));
  const float round = std::min({attributes.Get("round", 0.0f), size.x / 2, size.y / 2, size.z / 2});
  // Solid draws the outline in by `round`. Were the corner radius smaller, the points of its arc
  // would pass their center and the ring would cross itself.
  const float corner = std::max(attributes.Get("corner", 0.0f), round);
  const int steps = ReadSteps(attributes);
  return Solid({RoundedRectangle({size.x, size.z}, corner, corner > round ? steps + 1 : steps)}, size.y, round, steps);
}

Loft Frustum(Attributes& attributes, float radius, float topRadius) {
  const float height = std::max(attributes.Get("height", 1.0f), 1e-3f);
  // A cone has a top radius of 0, so its edges are never rounded.
  const float round = std::min({attributes.Get("round", 0.0f), radius, topRadius});
  Loft loft = Solid(Turned(ReadCount(attributes, "segments", 12, 3)), height, round, ReadSteps(attributes));
  for (ContourPoint& point : loft.profile) {
    // Solid left offsets from 0 in x, to which the radius at this height is added: the share is 0
    // at the foot and 1 at the top.
    point.position.x += glm::mix(radius, topRadius, point.position.y / height + 0.5f);
    // Tilts the wall's normal by its slope: from radius 0.5 to 0 over height 1, (1, 0) becomes (1,
    // 0.5). Build normalizes it.
    point.normal.y += point.normal.x * (radius - topRadius) / height;
  }
  return loft;
}

Loft Cylinder(Attributes& attributes) {
  const float radius = attributes.Get("radius", 0.5f);
  return Frustum(attributes, radius, attributes.Get("topRadius", radius));
}

Loft Cone(Attributes& attributes) { return Frustum(attributes, attributes.Get("radius", 0.5f), 0); }

/// From the top down to `degrees` from it.
Loft Globe(Attributes& attributes, float degrees) {
  // The lower limit keeps the divisions of the normals below from dividing by zero.
  const Vec3 radii = glm::max(attributes.Get("size", Vec3{attributes.Get("radius", 0.5f) * 2}) / 2.0f, 1e-4f);
  const int segments = ReadCount(attributes, "segments", 10, 3);
  Loft loft = Turned(segments);
  // A unit arc from the bottom up, with steps about as long as those round the axis: 10 segments
  // give a sphere 5 steps and a dome 3.
  AddArc(loft.profile, Vec2{0}, 1, degrees, 0,
         std::max(2, static_cast<int>(std::round(segments * degrees / kFullTurn))));
  for (ContourPoint& point : loft.outline) {
    // Positions are multiplied by the radii and normals divided by them, which keeps the normals
    // square to a stretched surface.
    point.outwards *= Vec2{radii.x, radii.z};
    point.normal /= Vec2{radii.x, radii.z};
  }
  for (ContourPoint& point : loft.profile) {
    point.position.y *= radii.y;
    point.normal.y /= radii.y;
  }
  loft.floor = degrees < 180;
  return loft;
}

Loft Sphere(Attributes& attributes) { return Globe(attributes, 180); }
Loft Dome(Attributes& attributes) { return Globe(attributes, 90); }

Loft Torus(Attributes& attributes) {
  Loft loft = TurnedThroughArc(attributes);
  // The profile is a full circle that closes itself, so no floor or lid is needed. A partial turn
  // leaves the tube's two ends open.
  AddArc(loft.profile, {attributes.Get("radius", 0.5f), 0}, attributes.Get("thickness", 0.2f) / 2, kFullTurn, 0,
         ReadCount(attributes, "sides", 6, 3));
  return loft;
}

Loft Lathe(Attributes& attributes) {
  // Closed through its mirror image, the line is smooth where it crosses the axis gently, and has a floor and a lid.
  const std::vector<Vec2> half = ReadPoints(attributes, 2);
  if (std::ranges::any_of(half, [](Vec2 point) { return point.x < 0; }))
    attributes.Source().Fail("a radius cannot be negative");
  std::vector<Vec2> whole = half;
  // A point on the axis meets its own mirror image here, and ClosedContour merges the two.
  for (auto point = half.rbegin(); point != half.rend(); ++point) whole.emplace_back(-point->x, point->y);
  const bool reversed = half.front().y > half.back().y;
  Contour contour = ClosedContour(whole, attributes.Get("smooth", kDefaultSmoothDegrees));
  const Vec2 foot = reversed ? half.back() : half.front();
  // ClosedContour may have reversed the points, so the lower end is looked up again.
  // Counter-clockwise from there the line climbs the right side, and dropping the negative half
  // leaves a profile from the bottom up.
  std::ranges::rotate(contour, std::ranges::find(contour, foot, &ContourPoint::position));
  std::erase_if(contour, [](const ContourPoint& point) { return point.position.x < 0; });

  Loft loft = Turned(ReadCount(attributes, "segments", 12, 3));

  loft.profile = std::move(contour);
  // An end on the axis gives a ring of a single point, for which the builder adds no face.
  loft.floor = loft.lid = true;
  return loft;
}

Loft Extrude(Attributes& attributes) {
  return Solid({ClosedContour(ReadPoints(attributes, 3), attributes.Get("smooth", kDefaultSmoothDegrees))},
               attributes.Get("depth", 1.0f), attributes.Get("round", 0.0f), ReadSteps(attributes));
}

Loft Quad(Attributes& attributes) {
  const Vec2 size = glm::abs(attributes.Get("size", Vec2{1}));
  return Sheet({RoundedRectangle(size, attributes.Get("corner", 0.0f), ReadSteps(attributes) + 1)});
}

Loft Disc(Attributes& attributes) {
  return Sheet(Turned(ReadCount(attributes, "segments", 16, 3)), attributes.Get("radius", 0.5f));
}

Loft Ring(Attributes& attributes) {
  Loft loft = TurnedThroughArc(attributes);
  // Two level rings with upward normals form a flat band; an inner radius of 0 fills it to the
  // center.
  loft.profile = {{{attributes.Get("radius", 0.5f), 0}, {0, 1}}, {{attributes.Get("inner", 0.0f), 0}, {0, 1}}};
  return loft;
}

// The smoothing angle has no effect here, since a lid uses only the outline's positions.
Loft Polygon(Attributes& attributes) { return Sheet({ClosedContour(ReadPoints(attributes, 3), 0)}); }

constexpr std::pair<std::string_view, Loft (*)(Attributes&)> kPrimitives[] = {
    {"box", Box},     {"cylinder", Cylinder}, {"cone", Cone}, {"sphere", Sphere}, {"dome", Dome}, {"torus", Torus},
    {"lathe", Lathe}, {"extrude", Extrude},   {"quad", Quad}, {"disc", Disc},     {"ring", Ring}, {"polygon", Polygon},
};

}  // namespace

std::optional<Loft> ReadPrimitive(Attributes& attributes) {
  for (const auto& [tag, read] : kPrimitives) {
    if (tag == attributes.Source().tag) return read(attributes);
  }
  return std::nullopt;
}

}  // namespace Quarvel
