/*
 * Computes world matrices and sizes on demand from the local values that the setters store. A
 * setter marks the node and all below it stale; a reader such as WorldMatrix or Size calls
 * Refresh, which brings the ancestors up to date first and then caches the result. Anchors enter
 * through AnchorPoint, which turns the stored offset into a local position relative to the
 * parent's pivot. World-space setters convert their argument and go through the local ones, so
 * they invalidate in the same way.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace Quarvel {

// A stale node's descendants are all stale, since refreshing a node refreshes its ancestors first.
void Node::Invalidate() {
  if (std::exchange(m_stale, true)) return;
  for (const auto& child : m_children) child->Invalidate();
}

void Node::Refresh() const {
  if (!m_stale) return;
  Mat4 local = glm::mat4_cast(m_rotation);
  // Scaling the rotation's columns applies scale first, then rotation, then the translation set
  // below.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
  local[3] = Vec4{LocalPosition(), 1};
  m_world = m_parent ? m_parent->WorldMatrix() * local : local;
  // In a parent 800 wide, anchors at 0 and 1 with -40 beyond them give a width of 760; anchors
  // that coincide leave just the part beyond them.
  m_size = m_sizeBeyondAnchors + (m_parent ? m_parent->Size() * (m_anchorMax - m_anchorMin) : Vec2{0});
  m_stale = false;
  ++m_revision;
}

const Mat4& Node::WorldMatrix() const {
  Refresh();
  return m_world;
}

std::uint32_t Node::Revision() const {
  Refresh();
  return m_revision;
}

Mat4 Node::DrawMatrix() const {
  Vec3 lastStepMove{0};
  // Ancestors' steps count too, since they carried this node along. At a step fraction of 0.25, a
  // last move of 2 draws the node 1.5 back.
  for (const Node* node = this; node; node = node->m_parent) lastStepMove += node->m_lastStepMove;
  Mat4 matrix = WorldMatrix();
  matrix[3] -= Vec4{lastStepMove * (1 - Physics::StepFraction()), 0};
  return matrix;
}

void Node::SetLocalPosition(Vec3 position) {
  position -= Vec3{AnchorPoint(), 0};
  // An unchanged value leaves the caches and the revision alone, which spares those who compare
  // revisions any rework.
  if (std::exchange(m_position, position) != position) Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
  // Repeated products, as in Rotate, would otherwise drift from unit length and distort the
  // matrix.
  rotation = glm::normalize(rotation);
  if (std::exchange(m_rotation, rotation) != rotation) Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(m_scale, scale) != scale) Invalidate();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

// Multiplies rotations alone rather than reading them from the world matrix, whose columns also
// hold scale.
Quat Node::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Node::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3{0}) SetRotation(LookRotation(direction));
}

Vec3 Node::ToLocal(Vec3 world) const {
  const glm::mat3 linear = WorldMatrix();
  // At scale 0, as at the start of a pop-in, every point is the origin.
  if (std::abs(glm::determinant(linear)) < 1e-20f) return Vec3{0};
  return glm::inverse(linear) * (world - Position());
}

Vec2 Node::AnchorPoint() const {
  if (!m_parent) return Vec2{0};
  // For stretched anchors, the pivot picks the point between them. In an 800 by 600 parent with
  // its pivot in the middle, an anchor at (1, 1) lies at (400, 300).
  return (glm::mix(m_anchorMin, m_anchorMax, m_pivot) - m_parent->m_pivot) * m_parent->Size();
}

void Node::SetAnchoredPosition(Vec2 position) {
  const Vec3 moved{position, m_position.z};
  if (std::exchange(m_position, moved) != moved) Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == m_anchorMin && max == m_anchorMax) return;
  m_anchorMin = min;
  m_anchorMax = max;
  Invalidate();
}

void Node::SetPivot(Vec2 pivot) {
  m_pivot = pivot;
  Invalidate();
}

Vec2 Node::Size() const {
  Refresh();
  return m_size;
}

void Node::SetSize(Vec2 size) {
  if (size == Size()) return;
  // Stores just the difference from the stretched part, so the node still follows its parent: 760
  // set in a parent of 800 becomes 960 when the parent grows to 1000.
  m_sizeBeyondAnchors = size - (m_parent ? m_parent->Size() * (m_anchorMax - m_anchorMin) : Vec2{0});
  Invalidate();
}

void Node::Stretch() {
  m_position = {0, 0, m_position.z};
  m_sizeBeyondAnchors = Vec2{0};
  SetAnchors(Vec2{0}, Vec2{1});
  // SetAnchors returns early when the anchors are already 0 and 1, yet the offset and size above
  // may have changed.
  Invalidate();
}

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  const glm::mat2 linear = WorldMatrix();
  const Vec2 center = ToWorld({local.Center(), 0});
  // Adds up how far each turned side reaches along each axis. A 100 by 50 rectangle turned by 90
  // degrees reaches 25 and 50 from its center, so its box is 50 by 100.
  const Vec2 reach = (glm::abs(linear[0] * local.Size().x) + glm::abs(linear[1] * local.Size().y)) * 0.5f;
  return {center - reach, center + reach};
}

}  // namespace Quarvel
