/*
 * Holds the node tree and takes components from creation to release. A new component waits in a
 * list until RunFirstFrames starts it, and from then on Run calls it back once per phase. The
 * subscriber lists hold bare pointers, so destroyed nodes are kept until FreeDestroyed has taken
 * their components off those lists.
 */
#include "engine/scene/World.h"

#include "engine/assets/Assets.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Instantiate.h"

namespace Quarvel {

World::World() : m_root(std::make_unique<Node>("World")) {}

World::~World() = default;

World& World::Instance() { return PerRun<World>(); }

Node& World::Scene() {
  if (!m_sceneHolder) m_sceneHolder = m_root->AddChild("Scene");
  return m_sceneHolder->ChildCount() > 0 ? m_sceneHolder->Child(0) : m_sceneHolder->AddChild("");
}

void World::MakePersistent(Node& node) { node.SetParent(*m_root); }

void World::LoadScene(std::string address, Action loaded) {
  Assets::LoadAsync(std::move(address), *this, [this, loaded = std::move(loaded)](const Ref<Asset>& asset) {
    if (!asset) return;
    const auto scene = Assets::Load<Template>(asset->address);
    Rehearse(*scene);
    // Scene() also makes m_sceneHolder when there is none yet, so the clone below has a parent.
    Scene().Destroy();
    m_sceneTemplate = scene;
    Instantiate(scene, *m_sceneHolder);
    if (loaded) loaded();
  });
}

void World::RunFirstFrames() {
  while (!m_awaitingFirstFrame.empty()) {
    // The list is swapped out first, so a component added by a callback lands in a fresh list and
    // is started by the next pass of the outer loop.
    for (const Handle<Component>& component : std::exchange(m_awaitingFirstFrame, {})) {
      // The started mark is set last, so a component that is not running yet does not use up its
      // first frame.
      if (!component || !component->m_running || std::exchange(component->m_started, true)) continue;
      for (auto& subscribers : m_subscribers) subscribers.push_back(component.Get());
      Guarded([&] { component->OnFirstFrame(); });
    }
  }
}

void World::Run(Component::Phase phase, const Node* only) {
  constexpr void (Component::*kCallbacks[])() = {&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
  const int index = static_cast<int>(phase);
  std::vector<Component*>& subscribers = m_subscribers[index];
  for (Component* component : subscribers) {
    if (!component->m_running || (only && !component->GetNode().IsInside(*only))) continue;
    Guarded([&] { (component->*kCallbacks[index])(); });
  }
  // Components join every phase at first; those not subscribed to this one leave after the walk,
  // as erasing would break the iteration.
  std::erase_if(subscribers, [&](const Component* component) { return !component->m_subscribed[index]; });
}

void World::FreeDestroyed() {
  if (m_destroyed.empty()) return;
  for (auto& subscribers : m_subscribers) {
    std::erase_if(subscribers, [](const Component* component) { return !component->Alive(); });
  }
  m_destroyed.clear();
}

}  // namespace Quarvel
