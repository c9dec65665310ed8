/*
 * Builds the node's tweens out of two nested functions. The outer one runs when the tween first
 * moves and reads the starting value; the inner one it returns is called with the eased share and
 * sets the property. Most go through TweenProperty, which writes absolute values, so two of them
 * on one property overwrite each other. LocalMoveAlong adds differences instead.
 */
#include "engine/scene/Node.h"

namespace Quarvel {
namespace {

/// Takes a property from its value at the tween's start to `target(start)`.
template <class T, class Target>
Tween TweenProperty(Node& node, T (Node::*get)() const, void (Node::*set)(T), Target target, float seconds) {
  return Tween(node, seconds, [&node, get, set, target] {
    const T from = (node.*get)();
    const T to = target(from);
    // At 1 the target itself is set, as the sum could miss it by rounding. Shares outside 0 to 1,
    // as from the back eases, carry on along the line.
    return [&node, set, from, to](float t) { (node.*set)(t == 1 ? to : from + (to - from) * t); };
  });
}

template <class T>
auto Fixed(T target) {
  return [target](T) { return target; };
}

/// The point at a share of the length of a line that begins at the origin.
Vec3 PointAlong(const std::vector<Vec3>& points, float share) {
  float remaining = 0;
  Vec3 from{0};
  for (const Vec3 to : points) remaining += glm::distance(std::exchange(from, to), to);
  remaining *= share;
  from = Vec3{0};
  for (const Vec3 to : points) {
    const float length = glm::distance(from, to);
    if (remaining < length) return glm::mix(from, to, remaining / length);
    remaining -= length;
    from = to;
  }
  return from;
}

}  // namespace

Tween Node::MoveTo(Vec3 world, float seconds) {
  return TweenProperty(*this, &Node::Position, &Node::SetPosition, Fixed(world), seconds);
}

Tween Node::MoveBy(Vec3 worldOffset, float seconds) {
  const auto target = [worldOffset](Vec3 from) { return from + worldOffset; };
  return TweenProperty(*this, &Node::Position, &Node::SetPosition, target, seconds);
}

Tween Node::LocalMoveTo(Vec3 local, float seconds) {
  return TweenProperty(*this, &Node::LocalPosition, &Node::SetLocalPosition, Fixed(local), seconds);
}

Tween Node::LocalMoveBy(Vec3 localOffset, float seconds) { return LocalMoveAlong({localOffset}, seconds); }

Tween Node::AnchoredMoveTo(Vec2 anchored, float seconds) {
  return TweenProperty(*this, &Node::AnchoredPosition, &Node::SetAnchoredPosition, Fixed(anchored), seconds);
}

Tween Node::LocalMoveAlong(std::vector<Vec3> offsets, float seconds) {
  return Tween(*this, seconds, [this, offsets = std::move(offsets)] {
    return [this, offsets, covered = Vec3{0}](float t) mutable {
      // A single offset is scaled directly, so an ease can overshoot it; PointAlong would stop at
      // its end.
      const Vec3 point = offsets.size() == 1 ? offsets[0] * t : PointAlong(offsets, t);
      // Adds just the part not yet covered, which leaves room for other movers of the same
      // position.
      SetLocalPosition(LocalPosition() + (point - std::exchange(covered, point)));
    };
  });
}

Tween Node::RotateTo(Vec3 localDegrees, float seconds) {
  return Tween(*this, seconds, [this, to = Euler(localDegrees)] {
    return [this, from = m_rotation, to](float t) { SetLocalRotation(t == 1 ? to : glm::slerp(from, to, t)); };
  });
}

Tween Node::RotateBy(Vec3 degrees, float seconds) {
  return Tween(*this, seconds, [this, degrees] {
    // Scales the angles rather than blending two rotations, since 720 degrees ends where it began:
    // a quarter of the way it has turned by 180.
    return [this, from = m_rotation, degrees](float t) { SetLocalRotation(from * Euler(degrees * t)); };
  });
}

Tween Node::ScaleTo(Vec3 scale, float seconds) {
  return TweenProperty<Vec3>(*this, &Node::LocalScale, &Node::SetLocalScale, Fixed(scale), seconds);
}

}  // namespace Quarvel
