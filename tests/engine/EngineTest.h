// A running engine with an empty scene, and a component that reports what happens to it.
#pragma once

#include "engine/physics/Physics.h"
#include "support/GameTest.h"

namespace Quarvel {

/// Writes "<node>.<callback>" into the run's journal, then does whatever the test has asked of it.
class Probe : public Component {
 public:
  struct Journal : std::vector<std::string> {};

  Action eachFrame;
  std::function<void(BoxCollider&)> onContact;
  Handle<Node> target;
  int stays = 0;

  void Note(std::string_view what) const { PerRun<Journal>().push_back(fmt::format("{}.{}", GetNode().name, what)); }

 protected:
  void Bind(Fields& fields) override { fields.Optional("target", target); }
  void OnCreate() override { Note(target ? "create:" + target->name : "create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    if (eachFrame) eachFrame();
  }
  void OnContact(BoxCollider& other) override {
    Note("contact:" + other.GetNode().name);
    if (onContact) onContact(other);
  }
  void OnContactStay(BoxCollider&) override { ++stays; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class EngineTest : public GameTest {
 protected:
  EngineTest() {
    StartEmpty();
    Runtime::Instance().components.Add<Probe>("Probe");
  }

  /// Clones a template given as text into the scene.
  Node& Make(std::string_view xml) {
    const std::string address = fmt::format("made{}", ++m_made);
    WriteAsset(address + ".xml", xml);
    return Instantiate(address, World::Instance().Scene());
  }

  static void Frames(int count) {
    while (count-- > 0) Runtime::Instance().Frame(1.0 / 60);
  }

  /// What the probes have noted since the last call.
  static std::vector<std::string> Noted() { return std::exchange(PerRun<Probe::Journal>(), {}); }

 private:
  int m_made = 0;
};

MATCHER_P(Near, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

}  // namespace Quarvel
