// Changes scenes: `SceneMgr::Instance->ToMainScene()`. The change comes in a later frame and destroys everything but
// the hub; `callback` runs after it, so it must not refer to the scene that asked.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quarvel {

class SceneMgr : public Component {
 public:
  static inline Handle<SceneMgr> Instance;

  std::string m_SceneMain;
  std::string m_SceneBuild;
  std::string m_SceneChallenge;
  std::string m_SceneHrd;

  void ToMainScene(Action callback = {}) const { AsyncLoadScene(m_SceneMain, std::move(callback)); }
  void ToBuildScene(Action callback = {}) const { AsyncLoadScene(m_SceneBuild, std::move(callback)); }
  void ToChallengeScene(Action callback = {}) const { AsyncLoadScene(m_SceneChallenge, std::move(callback)); }
  void ToHrdScene(Action callback = {}) const { AsyncLoadScene(m_SceneHrd, std::move(callback)); }
  static void AsyncLoadScene(std::string sceneRef, Action callback = {});

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { Instance = this; }
};

}  // namespace Quarvel
