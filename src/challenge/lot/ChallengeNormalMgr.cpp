/*
 * Runs a challenge lot from its record to its results. LoadLevel builds the lot, places the camera
 * and gives the limits to ChallengeMainPanel, which must exist by then. Losses arrive through the
 * lost signal and open a dialog that carries the revive action. A win goes through OnWon, which
 * freezes and stores the result, then Celebrate, and winAc once the ribbon is done.
 */
#include "challenge/lot/ChallengeNormalMgr.h"

#include "challenge/ChallengeWinPanel.h"
#include "challenge/CurrentChallenge.h"
#include "challenge/lot/ChallengeApp.h"
#include "challenge/lot/ChallengeFailPanel.h"
#include "challenge/lot/ChallengeMainPanel.h"
#include "core/Core.h"
#include "play/Ribbon.h"
#include "screens/level/LevelScreens.h"

namespace Quarvel {

void ChallengeNormalMgr::OnCreate() {
  Lot::OnCreate();
  lost.Connect(*this, OpenLoss);
}

void ChallengeNormalMgr::LoadLevel() {
  const int id = CurrentChallengeId();
  const std::shared_ptr<const LevelDataSO> record = ChallengeApp::instance->GetLevelData(id);
  // Looked up before Build, so a challenge that the table lacks throws before its lot is built.
  const std::optional<Vec3> camera = TableCamera(ChallengeApp::instance->m_CameraParams, id);
  Build(id, record);
  camera ? AdjustCamera({.position = *camera}) : FitCamera();
  ChallengeMainPanel::Instance->SetLimits(record->config);
}

std::optional<Vec3> ChallengeNormalMgr::TableCamera(const CameraParamsSO& table, int id) {
  if (DontDestroy::Instance->m_CollectChallengeCameraParam) return std::nullopt;
  return table.Get(id, CameraParamsSO::kChallenge);
}

void ChallengeNormalMgr::OpenLoss(const Loss& loss) {
  if (loss.type == FailType::KillMan) return LevelScreens::OpenFailPanel(loss);
  // The scale stays 0 until ChallengeFailPanel::Revive sets it back to 1.
  if (loss.type == FailType::NoTime) Time::SetScale(0);
  UIMgr::Current().Open<ChallengeFailPanel>(
      "ChallengeFailPanel", UIType::Pop, [loss](ChallengeFailPanel& panel) { panel.SetDes(loss.type, loss.revive); });
}

// The medals and the prize are stored as the lot is won, before the ribbon: the results only show them.
void ChallengeNormalMgr::OnWon(bool skipped) {
  ChallengeMainPanel& display = *ChallengeMainPanel::Instance;
  display.HideAllBtn();
  // Stopped before the medals are counted, so that useSecond stands still and winAc gets the same
  // count from CheckMedal as was stored here.
  display.StopTimer();
  if (skipped) {
    display.StopGame();
  } else {
    ZRReport::PassLevel(CurrentChallengeId(), kChallengeMode);
  }
  DataMgr::Instance->SetChallengeLevelStateById(CurrentChallengeId(), display.CheckMedal());
  m_prize = WinPrize::Store(CurrentChallenge().getCoin);
}

void ChallengeNormalMgr::Celebrate() {
  SoundMgr::Instance->Vibrate(true);
  Ribbon::Play([this] { winAc(); });
}

void ChallengeNormalMgr::winAc() {
  UIMgr::Current().Open<ChallengeWinPanel>("ChallengeWinPanel", UIType::Panel, [this](ChallengeWinPanel& panel) {
    // The prize is moved out, so the results can take it only once per win.
    panel.TakePrize(std::move(m_prize));
    ChallengeMainPanel::Instance->ShowSelf(false);
    panel.SetMedalsState(ChallengeMainPanel::Instance->CheckMedal());
  });
}

}  // namespace Quarvel
