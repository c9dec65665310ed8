/*
 * Works out where box colliders stand in the world, whether two overlap or a ray meets one, and
 * how far bodies move in a physics step. `Physics` takes a collider's `WorldBox` and tests it with
 * `Overlaps` and `Intersect`. In each step it calls `BeginStep`, `Move` and `EndStep` in that
 * order, so the recorded move also covers what components did in between.
 */
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace Quarvel {
namespace {

/// Boxes that reach into each other by less than this only touch.
constexpr float kContactTolerance = 1e-4f;

// Half the box's extent along a unit `direction`; vector times matrix gives the direction's parts
// along the box's own axes.
float Reach(const OrientedBox& box, Vec3 direction) { return glm::dot(glm::abs(direction * box.axes), box.halfSize); }

}  // namespace

bool OrientedBox::Overlaps(const OrientedBox& other) const {
  const auto separates = [&](Vec3 axis) {
    axis = Normalized(axis);
    const float gap = std::abs(glm::dot(other.center - center, axis)) - Reach(*this, axis) - Reach(other, axis);
    // Parallel edges have a zero cross product, which is no axis and separates nothing. Boxes of
    // half size 1 with centres 2 apart along an axis have gap 0, so they only touch.
    return axis != Vec3{0} && gap > -kContactTolerance;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axes[i]) || separates(other.axes[i])) return false;
  }
  for (int i = 0; i < 9; ++i) {
    if (separates(glm::cross(axes[i / 3], other.axes[i % 3]))) return false;
  }
  return true;
}

std::optional<float> OrientedBox::Intersect(const Ray& ray) const {
  const Vec3 origin = (ray.origin - center) * axes;
  const Vec3 direction = ray.direction * axes;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    if (std::abs(direction[i]) < 1e-8f) {
      if (std::abs(origin[i]) > halfSize[i]) return std::nullopt;
      continue;
    }
    const float middle = -origin[i] / direction[i];
    const float half = halfSize[i] / std::abs(direction[i]);
    enter = std::max(enter, middle - half);
    leave = std::min(leave, middle + half);
  }
  // From z = -5 along +z, a half size of 1 gives middle 5, enter 4 and leave 6, so 4 is returned.
  // A ray that starts at the centre has `enter` at -1 and hits nothing.
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

OrientedBox BoxCollider::WorldBox() const {
  const Node& node = GetNode();
  const glm::mat3 linear = node.WorldMatrix();
  const Vec3 scale{glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])};
  return {node.ToWorld(m_center), glm::mat3_cast(node.Rotation()), m_size * scale * 0.5f};
}

void BoxCollider::Bind(Fields& fields) {
  fields("size", m_size);
  fields("center", m_center);
}

void Interpolated::BeginStep() { m_positionBeforeStep = GetNode().Position(); }

void Interpolated::EndStep() { GetNode().m_lastStepMove = GetNode().Position() - m_positionBeforeStep; }

void Body::Bind(Fields& fields) { fields("kinematic", kinematic); }

// At velocity 5 a step covers 0.1. `Physics` also reads this after the move, to sweep the box back
// along its path.
Vec3 Body::StepMove() const { return kinematic || !Running() ? Vec3{0} : velocity * Time::kStep; }

void Body::Move() {
  if (const Vec3 move = StepMove(); move != Vec3{0}) GetNode().SetPosition(GetNode().Position() + move);
}

}  // namespace Quarvel
