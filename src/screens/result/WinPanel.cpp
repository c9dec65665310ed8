/*
 * Stops the level, shows what the win earned, records it and pays the coins before the next
 * level's start panel opens. The coins belong to one record, m_prize, and the video, the forced
 * video, the free first-level button and the plain exit all draw on it, with m_payout telling
 * whether it has been taken. A declined offer may split the record and leave part of it to
 * RareCoinPanel. When the win reaches a skin, the panel waits out of view until SkinGetPop raises
 * its reset event.
 */
#include "screens/result/WinPanel.h"

#include "core/Core.h"
#include "screens/App.h"
#include "screens/level/HomePanel.h"
#include "screens/race/TimeCrossPanel.h"
#include "screens/ranks/RankLayer.h"
#include "screens/result/LevelSkinProgress.h"
#include "screens/result/RareCoinPanel.h"
#include "screens/result/WonLevel.h"
#include "screens/reward/CoinPayout.h"
#include "screens/reward/Face.h"
#include "screens/reward/MultiplierWheel.h"
#include "screens/reward/Rewards.h"
#include "screens/start/StartPanel.h"

namespace Quarvel {
namespace {

/// The coin pop is for players who are past the first levels and short of coins.
constexpr int kLastLevelWithoutCoinPop = 9;
constexpr int kRichCoins = 10000;
constexpr std::array kLevelsAskingForProfile{100, 300};
constexpr float kProfileDelay = 0.4f;
constexpr Vec3 kOutOfView{10000};

/// A pose of the face: a height and a tilt, the time to reach them, and the time until the next pose begins.
struct FacePose {
  float height, degrees, seconds, wait;
};
// Each wait is at least as long as its movement, so a pose is reached before the next begins. One
// round takes 1.67 seconds.
constexpr std::array<FacePose, 6> kFaceDance{{{400, 0, 0.3f, 0.75f},
                                              {400, 20, 0.05f, 0.1f},
                                              {400, -20, 0.05f, 0.1f},
                                              {400, 0, 0.05f, 0.1f},
                                              {380, 0, 0.4f, 0.42f},
                                              {340, 0, 0.1f, 0.2f}}};

/// Counts a declined offer. True when it is one of those that the coin pop answers. The player's wealth is judged
/// without the coins of this win.
bool CountDeclinedOffer(const WinPrize& win) {
  DataMgr& data = *DataMgr::Instance;
  const bool early = data.GetLevel() <= kLastLevelWithoutCoinPop;
  // With 10500 coins, 600 of them from this win, the player counts as having 9900 and the offer is
  // counted. Past the early levels, richer players leave the count as it is.
  if (data.GetCoin() - win.Held() >= kRichCoins && !early) return false;
  const int declined = data.GetNoSeeWinAdTimes() + 1;
  // Early levels add to the count too, though they don't bring the pop themselves.
  data.SetNoSeeWinAdTimes(declined);
  const int period = DontDestroy::Instance->onlineConfig.x5Coins;
  // A period of 0 switches the pop off, and is tested first because the remainder by 0 is
  // undefined. With a period of 3, the 3rd and 6th declined offers in a row bring it.
  return !early && period != 0 && declined % period == 0;
}

}  // namespace

void WinPanel::Bind(Fields& fields) {
  fields("payout", m_payout);
  fields("wheel", m_wheel);
  fields("skinProgress", m_skinProgress);
  fields("startBtn", startBtn);
  fields("seeAdBtn", seeAdBtn);
  fields("expressTra", expressTra);
  fields("awarkLevelText", awarkLevelText);
  fields("m_ImgIc", m_ImgIc);
  fields("m_objBtnFirstLevel", m_objBtnFirstLevel);
  fields("m_lbFirstLevelCoinNum", m_lbFirstLevelCoinNum);
  fields("m_lbFirstLevelRate", m_lbFirstLevelRate);
  fields("nowWinNumsTxt", nowWinNumsTxt);
  fields("maxWinNumsTxt", maxWinNumsTxt);
  fields("winGetNumsTxt", winGetNumsTxt);
  fields("defaultWinNumsTxt", defaultWinNumsTxt);
  UIExtend::Excute(fields, "startBtn", [this] { StartGame(); });
  UIExtend::Excute(fields, "seeAdBtn", [this] { SeeAd(); });
  UIExtend::Excute(fields, "Btn_FirstLevelFree", [this] { Btn_FirstLevelFree(); });
}

void WinPanel::OnCreate() {
  EventMgr::Instance().AddListener(EventType::WinPanlResetEvent, *this, [this] { Reset(); });
}

void WinPanel::OnFirstFrame() {
  HomePanel::Instance->isStop = true;
  UIMgr::Current().HomeIsOpenAndNoVisible(true);
  if (TimeCrossPanel::Instance) TimeCrossPanel::Instance->GetNode().Destroy();
  SoundMgr::Instance->PlayWin();

  awarkLevelText->text = fmt::format("关卡{}", WonLevel::Number());
  Face::ShowHappy(*expressTra);
  Start(AnimateFace());
  // Its listener is in place before ShowCoins sets the wheel's base, so a change reported from
  // there reaches the labels.
  ShowFirstWinOffer();
  ShowCoins();
  ShowSkinProgress();
  Rewards::CountOffer(*m_ImgIc);
  RecordWin();
  DontDestroy::Instance->ToSeeTable();
}

void WinPanel::ShowFirstWinOffer() {
  const bool firstWin = WonLevel::Number() == 1;
  m_objBtnFirstLevel->SetActive(firstWin);
  // The first win gets the free button in place of the one for a video.
  seeAdBtn->SetActive(!firstWin);
  if (!firstWin) return;
  ZRReport::FinishNewUserGuide();
  Listen(m_wheel->changed, [this] {
    m_lbFirstLevelCoinNum->text = fmt::format("+{}", m_wheel->Amount());
    m_lbFirstLevelRate->text = fmt::format("免费获得x{}", m_wheel->Multiplier());
  });
}

void WinPanel::ShowCoins() {
  const DataMgr& data = *DataMgr::Instance;
  winGetNums = WonLevel::StreakBonus(data.GetWinningStreak());
  nowWinNumsTxt->text = std::to_string(data.GetWinningStreak());
  maxWinNumsTxt->text = std::to_string(data.GetWinningStreakMax());
  winGetNumsTxt->text = fmt::format("+{}", winGetNums);
  defaultWinNumsTxt->text = std::to_string(WonLevel::BaseCoins(data.GetWinningStreak()));
  // The wheel multiplies this base, while winGetNums is the streak's share alone, which Decline
  // and PayBase pay without the wheel.
  m_wheel->SetBase(WonLevel::BaseCoins(data.GetWinningStreak()));
}

void WinPanel::ShowSkinProgress() {
  const int won = WonLevel::Number();
  if (!m_skinProgress->Show(won, App::instance->GetTarget(won, true))) return;
  // The panel moves away only in the callback. It is shifted rather than deactivated, and Reset
  // puts it back.
  UIMgr::Current().Open("SkinGetPop", UIType::Pop, *this, [this](Node&) { GetNode().SetLocalPosition(kOutOfView); });
}

void WinPanel::Reset() { GetNode().SetLocalPosition(Vec3{0}); }

// The win's counts for the tasks and the rankings were stored with it.
void WinPanel::RecordWin() {
  const DataMgr& data = *DataMgr::Instance;
  RankLayer::NeedRefresh();
  MyPlatformUtils::UploadScore();
  MyPlatformUtils::AheadPreloadResList(data.GetLevel());
  DontDestroy::Instance->ToNextLevel();
  // Asks only after exactly these levels, and not once the player has granted the profile.
  if (std::ranges::count(kLevelsAskingForProfile, WonLevel::Number()) && !MyPlatformUtils::Statics().sHasAuthUserInfo)
    MyBehaviourExt::DelayRun(*this, kProfileDelay, [] { App::instance->LoadUserInfoDialog(PopTime::TipsWhenWin); });
}

Routine WinPanel::AnimateFace() {
  for (;;) {
    for (const FacePose& pose : kFaceDance) {
      expressTra->LocalMoveTo({0, pose.height, 0}, pose.seconds);
      expressTra->RotateTo({0, 0, pose.degrees}, pose.seconds);
      // The wait paces the dance, not the movement: the first pose is reached after 0.3 seconds
      // and held until 0.75. The loop has no end of its own.
      co_await Seconds(pose.wait);
    }
  }
}

void WinPanel::SeeAd() {
  if (m_payout->Taken()) return;
  // The amount is read after the video, so the wheel must stop first. If the video brings nothing,
  // a tap on the start button then goes straight to Decline.
  m_wheel->Stop();
  MyPlatformUtils::PlayVideo(*this, WonLevel::Video(), [this] { OnVideoOrShareSuccess(); });
}

void WinPanel::Btn_FirstLevelFree() {
  m_wheel->Stop();
  OnVideoOrShareSuccess();
}

void WinPanel::OnVideoOrShareSuccess() {
  // The count of declined offers is cleared only if Pay reports success.
  if (WonLevel::Pay(*m_payout, m_prize, m_wheel->Amount(), seeAdBtn->Position(), [this] { Leave(); }))
    DataMgr::Instance->SetNoSeeWinAdTimes(0);
}

void WinPanel::StartGame() {
  if (m_payout->Taken()) return;
  DataMgr::Instance->SetGetHaveCrossLevel();
  // Low levels and a wheel that has already stopped skip the forced video. Otherwise, a forced
  // video that fails leads to PayBase, which neither counts a declined offer nor opens the coin
  // pop.
  if (DataMgr::Instance->GetLevel() < Rewards::kForcedVideoLevel || m_wheel->Stopped()) return Decline();
  m_wheel->Stop();
  Rewards::PlayForcedVideo(
      *this, WonLevel::Video(), [this] { OnForcedVideoWatched(); }, [this] { PayBase(); });
}

void WinPanel::OnForcedVideoWatched() {
  // Another button may have taken the payout while the video ran. Grant doesn't go through
  // m_payout, so it has to be claimed here.
  if (!m_payout->Take()) return;
  WonLevel::Grant(m_prize, m_wheel->Amount());
  DataMgr::Instance->SetNoSeeWinAdTimes(0);
  Leave();
}

// The coin pop pays the rest of the base, from a record of its own.
void WinPanel::Decline() {
  if (m_payout->Taken()) return;
  if (!CountDeclinedOffer(m_prize)) return PayBase();
  // Split off before the payment, so that m_prize pays only the streak bonus now. With a bonus of
  // 50, the player gets 50 here and kCoins is left for the pop. The shared pointer lets copies of
  // the callback refer to one and the same record.
  auto rest = std::make_shared<WinPrize>(m_prize.Split(WonLevel::kCoins));
  WonLevel::Pay(*m_payout, m_prize, winGetNums, startBtn->Position(), [this, rest] {
    GetNode().Destroy();
    Node& pop = UIMgr::Current().LoadUIRes("RareCoinPanel", UIType::Panel);
    pop.Stretch();
    // Handed over right after loading, because the pop needs its record before its first frame.
    pop.Require<RareCoinPanel>().TakePrize(std::move(*rest));
  });
}

void WinPanel::PayBase() {
  // Pays in one sum what Decline would otherwise divide between this panel and the pop.
  WonLevel::Pay(*m_payout, m_prize, WonLevel::kCoins + winGetNums, startBtn->Position(), [this] { Leave(); });
}

void WinPanel::Leave() {
  DataMgr::Instance->SetGetHaveCrossLevel();
  GetNode().Destroy();
  StartPanel::OpenOverNextLevel();
}

}  // namespace Quarvel
