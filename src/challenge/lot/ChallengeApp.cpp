/*
 * Starts a challenge lot: the main panel is loaded first, then the level manager is added and told
 * to load the level.
 */
#include "challenge/lot/ChallengeApp.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "challenge/CurrentChallenge.h"
#include "challenge/lot/ChallengeNormalMgr.h"
#include "core/Core.h"
#include "engine/render/Camera.h"
#include "play/CameraAdapter.h"

namespace Quarvel {

void ChallengeApp::OnCreate() {
  SceneRoot::OnCreate();
  instance = this;
}

void ChallengeApp::OnSceneStart() {
  if (DontDestroy::Instance->m_CollectChallengeCameraParam) {
    MyBehaviourExt::GetOrAddComponent<CameraAdapter>(*Camera::Main());
  }
  UI().LoadUIRes("ChallengeMainPanel", UIType::Main).Stretch();
  // With no challenge chosen the panel stays up alone and `LevelMgr` is not set.
  if (CurrentChallengeId() <= 0) return;

  LevelMgr = GetNode().Add<ChallengeNormalMgr>();
  try {
    // A level that fails to load is logged and the player is sent back to the main scene.
    LevelMgr->LoadLevel();
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    ChallengeLoadingPanel::LeaveForMainScene(UIType::Pop);
  }
}

}  // namespace Quarvel
