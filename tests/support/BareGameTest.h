// The real start-up, hub and save, on the small tables of tests/fixtures/bare and with a main scene that holds no
// game: for tests of what lies beneath the lot and the screens.
#pragma once

#include "core/Core.h"
#include "support/GameTest.h"

namespace Quarvel {

class BareRoot : public SceneRoot {
 public:
  BareRoot() : SceneRoot(SceneId::Main) {}

 protected:
  void OnSceneStart() override {}
};

class BareGameTest : public GameTest {
 protected:
  BareGameTest() {
    UseFixtures("bare");
    options.prepare = [this](Runtime& runtime) {
      runtime.components.Add<BareRoot>("BareRoot");
      MyPlatformUtils::Statics().reported.Connect(
          owner, [this](const std::string& name, const std::string& fields) { reports.push_back(name + fields); });
      if (!withHost) NodeAt("DesktopHost").Destroy();
    };
  }

  static DataMgr& Data() { return *DataMgr::Instance; }
  static DontDestroy& Hub() { return *DontDestroy::Instance; }
  std::string TextPref(std::string_view key) { return Pref<std::string>(key); }

  /// Delivers a host message, and runs the frame that hears it.
  void FromHost(std::string name, std::string text = {}) {
    Runtime::Instance().host.Send(std::move(name), std::move(text));
    Drive().Frames(1);
  }

  /// False leaves the host's calls unanswered.
  bool withHost = true;
  /// Outlives every run of the test.
  Object owner;
  /// Each analytics event's name, followed by its JSON.
  std::vector<std::string> reports;
};

}  // namespace Quarvel
