/*
 * Keeps the scene tree, in which parents own their children and children point back with a plain
 * pointer. Moving and destroying begin with Detach, which hands over ownership; Adopt puts a node
 * in its new place and refreshes its transform and active state. Activity is cached in each node
 * and passed down by UpdateActive, which sets the flags before any component hears of it. Destroy
 * hands the subtree to the World's list instead of freeing it, so component pointers gathered
 * beforehand still hold during the callbacks.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/TypeName.h"
#include "engine/scene/World.h"

namespace Quarvel {
namespace {

int liveNodes = 0;

// Searches breadth first, so a child wins over a grandchild and an earlier sibling over a later
// one; the start node itself is not tested. The queue grows during the loop, hence the index:
// push_back would invalidate iterators.
Node* NearestNamed(Node& start, std::string_view name) {
  std::vector<Node*> queue = start.Children();
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Node& node = *queue[i];
    if (node.name == name) return &node;
    for (int child = 0; child < node.ChildCount(); ++child) queue.push_back(&node.Child(child));
  }
  return nullptr;
}

void RequireAlive(const Node& node) {
  if (!node.Alive()) throw std::logic_error(fmt::format("cannot add to \"{}\": it has been destroyed", node.name));
}

}  // namespace

int World::NodeCount() { return liveNodes; }

Node::Node(std::string nodeName) : name(std::move(nodeName)) { ++liveNodes; }

Node::~Node() { --liveNodes; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("\"{}\" has no child {}", name, index));
  return *m_children[index];
}

// Takes one step and recurses on the rest: "Card/Title" finds the nearest Card, then looks for
// Title below it. There is no backtracking, so a Title under a farther Card is not found. A ".."
// at the root gives null.
Node* Node::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  Node* const next = step == "." ? this : step == ".." ? m_parent : NearestNamed(*this, step);
  return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Node& Node::At(std::string_view path) {
  if (Node* found = Find(path)) return *found;
  throw std::out_of_range(fmt::format("\"{}\" has no node \"{}\"", name, path));
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

Node& Node::AddChild(std::string childName) { return Adopt(std::make_unique<Node>(std::move(childName))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  RequireAlive(*this);
  Node& node = *m_children.emplace_back(std::move(child));
  node.m_parent = this;
  // The world matrix and the size depend on the parent, so what was cached under the old one no
  // longer counts.
  node.Invalidate();
  node.UpdateActive();
  return node;
}

// Needs a parent. Leaves m_parent as it was, which SetSiblingIndex relies on to put the node back.
// The caller must keep the result, or the whole subtree is deleted.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = m_parent->m_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::SetParent(Node& parent) {
  if (!Alive()) return;
  // Checked before Detach: if Adopt were the first to throw, the detached subtree would be deleted
  // with its argument.
  RequireAlive(parent);
  if (parent.IsInside(*this)) throw std::logic_error(fmt::format("cannot put \"{}\" inside itself", name));
  parent.Adopt(Detach());
}

int Node::SiblingIndex() const {
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!Alive()) return;
  std::unique_ptr<Node> self = Detach();
  auto& siblings = m_parent->m_children;
  // The index counts the siblings left after the removal: moving A to 2 in A, B, C gives B, C, A.
  siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

void Node::SetActive(bool active) {
  m_activeSelf = active;
  UpdateActive();
}

void Node::UpdateActive() {
  const auto shouldBeActive = [](const Node& node) {
    return node.m_activeSelf && node.Alive() && (!node.m_parent || node.m_parent->m_active);
  };
  // When this flag is already right, those below are too, as they depend only on it and on their
  // own unchanged settings. The same rule prunes the walk below, where a child's test needs its
  // parent's new flag.
  if (shouldBeActive(*this) == m_active) return;
  // All the flags first: the callbacks may look at any node, and may change the tree.
  Visit([&](Node& node) {
    if (shouldBeActive(node) == node.m_active) return false;
    node.m_active = !node.m_active;
    node.m_deactivations += !node.m_active;
    return true;
  });
  for (Component* component : ComponentsBelow()) component->UpdateRunning();
}

void Node::Destroy() {
  if (!Alive()) return;
  World::Instance().m_destroyed.push_back(Detach());
  // Collected as plain pointers first, since callbacks may change the tree and a walk in progress
  // would not survive that.
  const std::vector<Component*> components = ComponentsBelow();
  Visit([](Node& node) {
    node.MarkDestroyed();
    node.m_active = false;
    return true;
  });
  // The whole subtree is marked before the first component is told, so no callback sees a
  // half-destroyed tree.
  for (Component* component : components) component->MarkDestroyed();
  for (Component* component : components) component->Destroy();
}

void Node::DestroyChildren() {
  // Works from a copy because each Destroy erases its node from m_children.
  const std::vector<Node*> children = Children();
  std::for_each(children.rbegin(), children.rend(), [](Node* child) { child->Destroy(); });
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  RequireAlive(*this);
  component->m_node = this;
  return *m_components.emplace_back(std::move(component));
}

// Runs after Attach, so the component already has its node and can be found through Get while it
// is being created.
void Node::Wake(Component& component) {
  component.Create();
  component.UpdateRunning();
}

std::vector<Component*> Node::ComponentsBelow() {
  std::vector<Component*> components;
  Visit([&](Node& node) {
    for (const auto& component : node.m_components) components.push_back(component.get());
    return true;
  });
  return components;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  throw std::out_of_range(fmt::format("\"{}\" has no {}", name, TypeName(type)));
}

void Node::Visit(const std::function<bool(Node&)>& visit) {
  if (!visit(*this)) return;
  for (const auto& child : m_children) child->Visit(visit);
}

}  // namespace Quarvel
