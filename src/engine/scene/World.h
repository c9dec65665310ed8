// The tree of all nodes: the current scene, and beside it the objects that outlast every scene.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class World : public Object {
 public:
  static World& Instance();

  Node& Root() { return *m_root; }
  /// The root node of the current scene, whose name is the scene's. Before the first load, an empty node.
  Node& Scene();
  /// Moves a node out of its scene, so that it survives every scene change.
  void MakePersistent(Node& node);

  /// Destroys the current scene and clones the template at `address` in its place, in a later frame; then calls
  /// `loaded`. When the template cannot be loaded, the error is logged and the current scene stays.
  void LoadScene(std::string address, Action loaded = {});

  /// Nodes in memory.
  static int NodeCount();

  World();
  ~World() override;

 private:
  friend class Component;
  friend class Node;
  friend class Physics;
  friend class Runtime;

  void RunFirstFrames();
  /// Calls back the running components, in the order of their first frames; with `only`, just those inside it.
  void Run(Component::Phase phase, const Node* only = nullptr);
  void FreeDestroyed();

  std::unique_ptr<Node> m_root;
  Handle<Node> m_sceneHolder;  ///< Its one child is the scene, even while that is still being cloned.
  Ref<Template> m_sceneTemplate;
  std::vector<Handle<Component>> m_awaitingFirstFrame;
  std::vector<Component*> m_subscribers[static_cast<int>(Component::Phase::Count)];
  std::vector<std::unique_ptr<Node>> m_destroyed;
};

}  // namespace Quarvel
