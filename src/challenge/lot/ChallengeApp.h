// The root of the scene in which a challenge lot is played.
#pragma once

#include "core/SceneRoot.h"

namespace Quarvel {

class ChallengeNormalMgr;

class ChallengeApp : public SceneRoot {
 public:
  /// Absent in every other scene.
  static inline Handle<ChallengeApp> instance;
  /// Also absent when the scene was started with no challenge chosen.
  static inline Handle<ChallengeNormalMgr> LevelMgr;

  ChallengeApp() : SceneRoot(SceneId::Challenge) {}

 protected:
  void OnCreate() override;
  void OnSceneStart() override;
};

}  // namespace Quarvel
