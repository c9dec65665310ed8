// The first scene, which only hands over to the loading scene.
#pragma once

#include "core/MyBehaviourExt.h"
#include "core/SceneMgr.h"

namespace Quarvel {

class LaunchScene : public Component {
 public:
  static constexpr const char* kLoadingScene = "Assets/Quarvel/Scenes/Loading.xml";

 protected:
  void OnFirstFrame() override {
    MyBehaviourExt::DelayOneFrameRun(*this, [] { SceneMgr::AsyncLoadScene(kLoadingScene); });
  }
};

}  // namespace Quarvel
