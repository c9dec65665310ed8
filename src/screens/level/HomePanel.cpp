#include "screens/level/HomePanel.h"

#include "core/Core.h"
#include "screens/level/LevelMgr.h"
#include "screens/level/LevelScreens.h"

namespace Quarvel {
namespace {

/// What a continue gives back.
constexpr int kContinueSeconds = 30;
constexpr int kContinueSteps = 3;
/// How often a standing clock looks whether it may go on.
constexpr float kHoldSeconds = 0.5f;
/// Of the item bar's foot, on a tablet.
constexpr float kPadItemBarHeight = 40;

}  // namespace

void HomePanel::Bind(Fields& fields) {
  fields("time", time);
  fields("walk", walk);
  fields("m_lbLevel", m_lbLevel);
  fields("refreshBtn", refreshBtn);
  fields("downPanel", downPanel);
  fields("restingButtons", m_restingButtons);
  UIExtend::Excute(fields, "refreshBtn", [this] { RefreshLevel(true, false); });
  UIExtend::Excute(fields, "removeCarBtn", [] { LevelScreens::OpenItemPop("ItemRemoveCarPop"); });
  UIExtend::Excute(fields, "addWalkBtn", [] { LevelScreens::OpenItemPop("ItemAddWalkPop"); });
  UIExtend::Excute(fields, "Btn_AddTime", [] { LevelScreens::OpenItemPop("ItemAddTimePop"); });
}

void HomePanel::OnCreate() {
  LotDisplay::OnCreate();
  Instance = this;
  m_beganAt = Time::Now();
  if (MyUtils::IsPad()) downPanel->SetAnchoredPosition({0, kPadItemBarHeight});
}

void HomePanel::OnFirstFrame() { RefreshLevel(false, false); }

void HomePanel::FreshShowData(bool init) {
  if (init) TakeLimits();
  time->text = TimeText(nowTime);
  walk->text = WalkText(nowWalk);
  m_lbLevel->text = fmt::format("关卡 {}", DataMgr::Instance->GetLevel());
  redrawn();
}

void HomePanel::TakeLimits() {
  DataMgr& data = *DataMgr::Instance;
  const auto record = SceneRoot::Current()->GetLevelData(data.GetLevel());
  nowTime = data.GetSaveTemp() ? data.tempTime : record->time;
  nowWalk = data.GetSaveTemp() ? data.tempWalk : record->walk;
  data.SetSaveTemp(false);
  stopWalk.Stop();
  RestartCountdown();
}

void HomePanel::HideDown() { downPanel->SetActive(DataMgr::Instance->GetLevel() != Tutorial::kTutorialLevel); }

void HomePanel::SetBtnAlive(bool useful) {
  for (const Handle<Node>& look : m_restingButtons) {
    look->GetAbove<Button>()->interactable = useful;
    SetGrey(*look, !useful);
  }
}

void HomePanel::RefreshLevel(bool driving, bool noShowStart) {
  if (driving) {
    LevelMgr::Instance->RefreshLevel();
    Time::SetScale(1);
    m_useWalk = 0;
    m_beganAt = Time::Now();
    restarted();
  } else {
    FreshShowData(true);
  }
  SceneRoot::Current()->canToMove = true;
  WaitForFirstMove();
  if (!noShowStart && DataMgr::Instance->GetLevel() != Tutorial::kTutorialLevel) LevelScreens::OpenStartPanel();
}

void HomePanel::WaitForFirstMove() {
  isStop = false;
  isWaitFirstMove = true;
  refreshBtn->SetActive(false);
}

void HomePanel::SetFirstMove() {
  if (!std::exchange(isWaitFirstMove, false)) return;
  refreshBtn->SetActive(true);
  ZRReport::StartLevel(DataMgr::Instance->GetLevel(), kMainMode);
}

void HomePanel::StopGame() {
  Time::SetScale(0);
  isStop = true;
}

void HomePanel::NextGame() {
  Time::SetScale(1);
  isStop = false;
}

void HomePanel::AddTime(int seconds) {
  nowTime += seconds;
  FreshShowData(false);
  RestartCountdown();
}

void HomePanel::RestartCountdown() {
  timeCor.Stop();
  timeCor = Start(DecreaseTime());
}

Routine HomePanel::DecreaseTime() {
  while (nowTime > 0) {
    co_await Seconds(1);
    // A revive that finds the lot cleared meanwhile wins it, and then lets the display go on: a won lot holds the clock
    // all the same.
    while (isWaitFirstMove || isStop || LevelMgr::Instance->IsWon()) co_await Seconds(kHoldSeconds);
    --nowTime;
    FreshShowData(false);
  }
  const Action revive = [this] { AddTime(kContinueSeconds); };
  co_await Lose(FailType::NoTime, revive);
}

void HomePanel::AddWalk(int steps) {
  nowWalk += steps;
  FreshShowData(false);
}

void HomePanel::DecreaseWalk() {
  if (isStop) return;
  ++m_useWalk;
  if (--nowWalk == 0) WatchLastStep([this] { AddWalk(kContinueSteps); });
  FreshShowData(false);
}

void HomePanel::GrantReviveBonus() { AddWalk(kContinueSteps); }

void HomePanel::GiveUp() {
  DataMgr::Instance->SetWinningStreak(0);
  SceneRoot::Current()->canToMove = true;
  UIMgr::Current().Open("FailNextPanel", UIType::Panel);
  SoundMgr::Instance->PlayWin();
}

void HomePanel::ToRemoveCar() const { LevelMgr::Instance->RemoveCar(true); }

void HomePanel::SaveAllCar() const {
  // A won level has advanced already, and one that was given up begins anew.
  if (LevelMgr::Instance->AttemptOver()) return;
  DataMgr& data = *DataMgr::Instance;
  int moving = 0;
  data.SetSaveTempCars(LevelMgr::Instance->GetAllInParkMoveData(moving));
  data.tempTime = nowTime;
  data.tempWalk = nowWalk + moving;
  // A lot in play has a car parked, or it would have been won; one left while its loss was shown, with every car
  // gone meanwhile, is played anew.
  data.SetSaveTemp(!data.GetSaveTempCars().empty());
  // The scene takes a moment to go, in which the last cars on the road must not win the level a second time.
  LevelMgr::Instance->GiveUp();
}

}  // namespace Quarvel
