// Behaviour attached to a node. Override the callbacks you need; an exception ends that one call and is logged.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Routine.h"

namespace Quarvel {

class BoxCollider;
class Fields;
class Node;

class Component : public Object {
 public:
  Node& GetNode() const { return *m_node; }

  /// The component's own switch. It gets callbacks only while it is enabled and its node is active in the scene.
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  /// Between OnEnable and OnDisable.
  bool Running() const { return m_running; }

  /// Runs the routine up to its first wait, at once. Does nothing while the node is not active.
  RoutineHandle Start(Routine routine) { return Routines::Start(*this, std::move(routine)); }
  /// Calls `action` after a while, as a routine of this component.
  RoutineHandle After(float seconds, Action action, Clock clock = Clock::Game);

  /// Subscribes for the component's whole life, but hears the signal only while running.
  template <class... Args, class Listener>
  void Listen(Signal<Args...>& signal, Listener listener) {
    signal.Connect(*this, [this, listener](Args... args) {
      if (m_running) listener(args...);
    });
  }

 protected:
  /// Declares what a template may set (see Fields.h). The whole template's nodes and components exist by now.
  virtual void Bind(Fields&) {}
  /// "Created": once, while the template is being cloned, after all its fields are bound; also on inactive nodes.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, later in the frame of its creation or in the next, and before any OnStep or OnFrame: whoever opened a
  /// screen has handed it its data by now.
  virtual void OnFirstFrame() {}
  /// Before every physics step.
  virtual void OnStep() { Unsubscribe(Phase::Step); }
  virtual void OnFrame() { Unsubscribe(Phase::Frame); }
  /// After all OnFrame calls, tweens and routines: the place to follow something that moves.
  virtual void OnLateFrame() { Unsubscribe(Phase::LateFrame); }
  /// A collider on this node has begun to overlap `other`.
  virtual void OnContact(BoxCollider& /*other*/) {}
  /// After every physics step in which a collider on this node overlaps `other`.
  virtual void OnContactStay(BoxCollider& /*other*/) {}
  virtual void OnDisable() {}
  /// Inside `Node::Destroy`, after OnDisable. Handles to this component already read as absent.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Physics;
  friend class Runtime;
  friend class TemplateBuilder;
  friend class World;

  enum class Phase { Step, Frame, LateFrame, Count };

  /// The default callbacks take the component off their list, so only those that override one cost anything.
  void Unsubscribe(Phase phase) { m_subscribed[static_cast<int>(phase)] = false; }
  void Create();
  void UpdateRunning();
  void Destroy();

  Node* m_node = nullptr;
  bool m_enabled = true;
  bool m_created = false;
  bool m_running = false;
  bool m_started = false;
  bool m_subscribed[static_cast<int>(Phase::Count)] = {true, true, true};
};

}  // namespace Quarvel
