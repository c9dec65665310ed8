/*
 * Shows the streak and skin progress after a lost level, offers the wheel's coins and then starts
 * the level again. SeeAd pays through m_payout after a video; StartGame leaves without coins, or
 * first plays a forced video that can pay too. Both ways share m_payout, and both end in Restart.
 */
#include "screens/result/FailNextPanel.h"

#include "core/Core.h"
#include "screens/App.h"
#include "screens/level/HomePanel.h"
#include "screens/result/LevelSkinProgress.h"
#include "screens/reward/CoinPayout.h"
#include "screens/reward/Face.h"
#include "screens/reward/MultiplierWheel.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

constexpr int kBaseCoins = 200;

ZRParam Video() { return Rewards::MainVideo(MyAdType2::CoinInFail); }

}  // namespace

void FailNextPanel::Bind(Fields& fields) {
  fields("payout", m_payout);
  fields("wheel", m_wheel);
  fields("skinProgress", m_skinProgress);
  fields("seeAdBtn", seeAdBtn);
  fields("expressParTra", expressParTra);
  fields("maxWin", maxWin);
  UIExtend::Excute(fields, "startBtn", [this] { StartGame(); });
  UIExtend::Excute(fields, "seeAdBtn", [this] { SeeAd(); });
}

void FailNextPanel::OnCreate() { Time::SetScale(1); }

void FailNextPanel::OnFirstFrame() {
  const int level = DataMgr::Instance->GetLevel();
  m_skinProgress->Show(level, App::instance->GetTarget(level, false));
  Face::ShowSad(*expressParTra);
  maxWin->text = std::to_string(DataMgr::Instance->GetWinningStreakMax());
  m_wheel->SetBase(kBaseCoins);
}

void FailNextPanel::SeeAd() {
  if (m_payout->Taken()) return;
  // The amount is read only after the video, so the wheel has to stand still before it. A stopped
  // wheel also spares the player the forced video in StartGame.
  m_wheel->Stop();
  MyPlatformUtils::PlayVideo(*this, Video(),
                             [this] { m_payout->Pay(m_wheel->Amount(), seeAdBtn->Position(), [this] { Restart(); }); });
}

void FailNextPanel::StartGame() {
  // The forced video comes at most once per panel, from kForcedVideoLevel on; the next tap leaves
  // without coins.
  if (DataMgr::Instance->GetLevel() < Rewards::kForcedVideoLevel || haveForcedVideo || m_wheel->Stopped())
    return Finish(false);
  haveForcedVideo = true;
  Rewards::PlayForcedVideo(
      *this, Video(), [this] { Finish(true); }, [this] { Finish(false); });
}

void FailNextPanel::Finish(bool paid) {
  // Whoever takes the payout first wins; a later call neither pays nor restarts.
  if (!m_payout->Take()) return;
  if (paid) Rewards::Grant(m_wheel->Amount());
  Restart();
}

void FailNextPanel::Restart() {
  GetNode().Destroy();
  // Level 1 has no start screen to bring the display back; on the others the restart hides it again.
  UIMgr::Current().HomeIsOpenAndNoVisible(false);
  HomePanel::Instance->RefreshLevel(true, false);
}

}  // namespace Quarvel
