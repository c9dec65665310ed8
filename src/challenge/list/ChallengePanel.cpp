/*
 * Opens the list at the last challenge entered and shows the medal total, both read from the save
 * on the first frame only.
 */
#include "challenge/list/ChallengePanel.h"

#include "challenge/list/TZSScrollView.h"
#include "core/Core.h"
#include "screens/App.h"
#include "screens/level/HomePanel.h"
#include "screens/ranks/RankLayer.h"

namespace Quarvel {
namespace {

// Btn_MedalRank is static, so its click guard is kept here rather than in a panel object.
struct ChallengePanelStatics {
  PQDC s_RankLayerPQDC;
};

}  // namespace

void ChallengePanel::Bind(Fields& fields) {
  fields("m_tzsScrollView", m_tzsScrollView);
  fields("medalText", medalText);
  UIExtend::Excute(fields, "closeBtn", [this] { Close(); });
  fields.Click("Btn_MedalRank", Btn_MedalRank);
}

void ChallengePanel::OnFirstFrame() {
  medalText->text = std::to_string(DataMgr::Instance->GetMedalNums());
  // If no group holds the last challenge, CalIndex gives -1, which is passed on to Init unchanged.
  m_tzsScrollView->Init(m_tzsScrollView->CalIndex(DataMgr::Instance->GetLastChallenge()));
}

void ChallengePanel::OnDisable() {
  // When the scene goes, the display goes with it, and the next scene still needs time to run.
  if (!HomePanel::Instance) Time::SetScale(1);
}

void ChallengePanel::Close() const { GetNode().Destroy(); }

void ChallengePanel::Btn_MedalRank() {
  // A quick second click is dropped before the sound and before another rank page is loaded.
  if (PerRun<ChallengePanelStatics>().s_RankLayerPQDC.PreventQuickTwiceClick()) return;
  SoundMgr::Instance->PlayBtnSound();
  App::instance->LoadRankLayer(RankLayer::kMedalTab);
}

}  // namespace Quarvel
