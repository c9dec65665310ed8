// Trigger boxes, bodies moved by their velocity, and rays. No forces are solved: boxes only report that they overlap.
//
// Each step runs OnStep on all components, moves the bodies, and then delivers the new contacts to the components on
// both colliders' own nodes, pair by pair in the order in which the colliders were made. Two colliders are tested when
// at least one of them has a Body on or above its node, and they do not share it. How they came to overlap (velocity,
// a tween, being placed so) makes no difference.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace Quarvel {

/// Makes a node that moves in physics steps look smooth at any frame rate (see `Node::DrawMatrix`).
class Interpolated : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;

  void BeginStep();
  void EndStep();
  virtual void Move() {}

  Vec3 m_positionBeforeStep{0};
};

class Body : public Interpolated {
 public:
  /// World units a second.
  Vec3 velocity{0};
  /// A kinematic body ignores its velocity; it still makes contacts.
  bool kinematic = false;

  /// The world distance that one step moves it.
  Vec3 StepMove() const;

 protected:
  void Bind(Fields& fields) override;

 private:
  void Move() override;
};

/// A box in world space, turned any way.
struct OrientedBox {
  Vec3 center{0};
  glm::mat3 axes{1};
  Vec3 halfSize{0};

  /// Boxes that only touch do not overlap.
  bool Overlaps(const OrientedBox& other) const;
  /// The distance at which the ray enters; nothing when it misses or starts inside.
  std::optional<float> Intersect(const Ray& ray) const;
};

class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec3 size, Vec3 center = Vec3{0}) : m_size(size), m_center(center) {}

  /// In the node's own space.
  Vec3 Size() const { return m_size; }
  Vec3 Center() const { return m_center; }
  OrientedBox WorldBox() const;

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 m_size{1};
  Vec3 m_center{0};
};

struct RayHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vec3 point{0};
};

class Physics {
 public:
  /// The nearest collider that the ray enters; with `layer`, only colliders whose node is on that layer.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::string_view layer = {});
  /// Nearest first.
  static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, std::string_view layer = {});

  /// How far the frame has come from the last step towards the next, 0..1.
  static float StepFraction();
  /// Runs the steps that game time has come to. Only the Runtime calls this.
  static void CatchUp();

 private:
  friend class BoxCollider;
  friend class Interpolated;

  struct State;
  static State& TheState();
  static void Step();
  static void Deliver(BoxCollider& to, BoxCollider& other, void (Component::*callback)(BoxCollider&));
};

}  // namespace Quarvel
