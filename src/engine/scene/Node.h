// An object of the scene: a name, a place in the tree, a transform, and components.
//
// Screens are made of the same nodes. Under a Canvas, world space is canvas units from the lower left, and a node also
// has a rectangle, laid out against its parent's by anchors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace Quarvel {

class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  /// The physics layer, which rays can ask for.
  std::string layer;

  // The tree.

  Node* Parent() const { return m_parent; }
  /// A copy, so the loop may add and destroy children.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const;
  /// Each name of "Card/Title" is the nearest descendant of that name; "." and ".." work too. Null when missing.
  Node* Find(std::string_view path);
  /// As `Find`, but throws when missing.
  Node& At(std::string_view path);
  bool IsInside(const Node& ancestor) const;

  Node& AddChild(std::string childName);
  /// Becomes the last child of `parent`, keeping its local transform.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(m_parent->ChildCount() - 1); }

  bool ActiveSelf() const { return m_activeSelf; }
  /// It and all its ancestors are active.
  bool Active() const { return m_active; }
  void SetActive(bool active);

  /// Leaves the tree, stops colliding and reads as absent at once; the memory is freed at the end of the frame.
  /// Safe from any callback, and safe to repeat.
  void Destroy();
  void DestroyChildren();

  // Components.

  /// Adds a component and runs its OnCreate and OnEnable.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    Wake(component);
    return component;
  }

  /// The first component that is a T (a class or an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : m_components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// As `Get`, but throws when missing.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissingComponent(typeid(T));
  }

  /// On this node or the nearest ancestor that has one.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !m_parent ? found : m_parent->GetAbove<T>();
  }

  /// Every T on this node and below it, inactive ones included, in drawing order.
  template <class T>
  std::vector<T*> GetAllBelow() {
    std::vector<T*> all;
    Visit([&](Node& node) {
      if (T* found = node.Get<T>()) all.push_back(found);
      return true;
    });
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  /// Depth first, parents before children; goes below a node only when `visit` returns true. Do not change the tree.
  void Visit(const std::function<bool(Node&)>& visit);

  // The transform.

  Vec3 LocalPosition() const { return m_position + Vec3{AnchorPoint(), 0}; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return m_rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return EulerAngles(m_rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  Vec3 LocalScale() const { return m_scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  /// The node's own axes in world space.
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Turns about the node's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(m_rotation * Euler(degrees)); }
  /// Turns about a world axis through a world point.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  /// Points the z axis at a world point; does nothing when the node stands on it.
  void LookAt(Vec3 point);

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
  Vec3 ToLocal(Vec3 world) const;
  /// Changes whenever the world matrix or the rectangle has, so that others can keep what they made of them.
  std::uint32_t Revision() const;

  /// Where the node is seen: the world transform, eased between physics steps for whatever is Interpolated.
  Mat4 DrawMatrix() const;
  Vec3 DrawPosition() const { return DrawMatrix()[3]; }

  // The rectangle. Anchors and pivot are fractions: (0, 0) is the lower left, (1, 1) the upper right.

  /// The pivot's offset from the anchor.
  Vec2 AnchoredPosition() const { return m_position; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  /// Anchors that lie apart stretch the rectangle with its parent's.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// Fills the parent's rectangle.
  void Stretch();
  bool Stretched() const { return m_anchorMin != m_anchorMax; }
  /// About the pivot, before the node's rotation and scale.
  Rect LocalRect() const { return {-m_pivot * Size(), (1.0f - m_pivot) * Size()}; }
  /// The box round the rectangle, in canvas units.
  Rect WorldRect() const;

  // Tweens. They belong to this node. "By" is measured from where the node is when the tween first moves.

  Tween MoveTo(Vec3 world, float seconds);
  Tween MoveBy(Vec3 worldOffset, float seconds);
  Tween LocalMoveTo(Vec3 local, float seconds);
  /// Adds to the local position, so several of these can run at once.
  Tween LocalMoveBy(Vec3 localOffset, float seconds);
  Tween AnchoredMoveTo(Vec2 anchored, float seconds);
  /// In straight lines through points given relative to the starting local position.
  Tween LocalMoveAlong(std::vector<Vec3> offsets, float seconds);
  /// The short way to a local rotation.
  Tween RotateTo(Vec3 localDegrees, float seconds);
  /// About the node's own axes, through the whole angle however large.
  Tween RotateBy(Vec3 degrees, float seconds);
  Tween ScaleTo(Vec3 scale, float seconds);
  Tween ScaleTo(float scale, float seconds) { return ScaleTo(Vec3{scale}, seconds); }
  void StopTweens() const { Tween::StopAll(*this); }

  explicit Node(std::string nodeName);
  ~Node() override;

 private:
  friend class Interpolated;
  friend class TemplateBuilder;
  friend class World;
  friend struct RunningRoutine;

  Component& Attach(std::unique_ptr<Component> component);
  static void Wake(Component& component);
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  std::vector<Component*> ComponentsBelow();
  void UpdateActive();
  Vec2 AnchorPoint() const;
  void Invalidate();
  void Refresh() const;

  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  bool m_activeSelf = true;
  bool m_active = true;
  std::uint32_t m_deactivations = 0;  ///< Lets a routine see that its node has been off, however briefly.

  Vec3 m_position{0};  ///< From the anchor point.
  Quat m_rotation = kNoRotation;
  Vec3 m_scale{1};
  Vec2 m_anchorMin{0.5f};
  Vec2 m_anchorMax{0.5f};
  Vec2 m_pivot{0.5f};
  Vec2 m_sizeBeyondAnchors{0};
  Vec3 m_lastStepMove{0};  ///< World distance covered in the last physics step; zero unless Interpolated.

  mutable bool m_stale = true;
  mutable std::uint32_t m_revision = 0;
  mutable Mat4 m_world{1};
  mutable Vec2 m_size{0};
};

}  // namespace Quarvel
