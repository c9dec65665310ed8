/*
 * Counts a challenge's limit down and its use up, side by side. SetLimits fills nowWalk or
 * nowSecond from the config, DecreaseWalk takes a step per call, and the DecreaseTime routine
 * takes the seconds. At 0, the steps hand WatchLastStep and the clock hands Lose a revive action
 * that tops the same counter up. Such additions leave useWalk and useSecond alone, and those two
 * are what CheckMedal grades.
 */
#include "challenge/lot/ChallengeMainPanel.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "challenge/CurrentChallenge.h"
#include "challenge/Medals.h"
#include "core/Core.h"
#include "play/Lot.h"
#include "screens/level/LevelScreens.h"

namespace Quarvel {
namespace {

constexpr Vec2 kBelowNotch{0, -70};

}  // namespace

void ChallengeMainPanel::Bind(Fields& fields) {
  fields("titleText", titleText);
  fields("medalText", medalText);
  fields("walkPar", walkPar);
  fields("walkText", walkText);
  fields("timePar", timePar);
  fields("timeText", timeText);
  fields("AddWalkBtn", AddWalkBtn);
  fields("AddTimeBtn", AddTimeBtn);
  fields("testWinBtn", testWinBtn);
  fields("topRect", topRect);
  fields("m_objIconAd", m_objIconAd);
  fields("buttons", m_buttons);
  UIExtend::Excute(fields, "AddWalkBtn", [] { LevelScreens::OpenItemPop("ItemAddWalkPop"); });
  UIExtend::Excute(fields, "AddTimeBtn", [] { LevelScreens::OpenItemPop("ItemAddTimePop"); });
  UIExtend::Excute(fields, "RemoveCarBtn", [] { LevelScreens::OpenItemPop("ItemRemoveCarPop"); });
  UIExtend::Excute(fields, "BackBtn", [] { BackMain(UIType::Panel); });
  UIExtend::Excute(fields, "testWinBtn", [] { Lot::Current()->MustNextLevel(); });
}

void ChallengeMainPanel::OnCreate() {
  LotDisplay::OnCreate();
  Instance = this;
}

void ChallengeMainPanel::OnFirstFrame() {
  m_objIconAd->SetActive(DontDestroy::Instance->IsIconAdCanShow());
  testWinBtn->SetActive(DontDestroy::sDebug());
  topRect->SetAnchoredPosition(MyUtils::IsLiuhaiping() ? kBelowNotch : Vec2{0});
  titleText->text = fmt::format("挑战:{}", CurrentChallengeId());
  medalText->text = std::to_string(DataMgr::Instance->GetMedalNums());
}

void ChallengeMainPanel::SetLimits(const MainGameConfig& config) {
  m_limits = config;
  nowWalk = BySteps() ? config.step : 0;
  nowSecond = ByTime() ? config.time : 0;
  walkPar->SetActive(BySteps());
  timePar->SetActive(ByTime());
  // Each button hides only under the other kind of limit, so a pass type that is neither shows
  // both buttons and no counter.
  AddWalkBtn->SetActive(!ByTime());
  AddTimeBtn->SetActive(!BySteps());
  ShowCounters();
  // Comes last: the routine reads m_limits and nowSecond, and with nowSecond still 0 it would go
  // straight to the loss.
  RestartCountdown();
}

void ChallengeMainPanel::ShowCounters() const {
  walkText->text = WalkText(nowWalk);
  timeText->text = TimeText(nowSecond);
}

void ChallengeMainPanel::SetFirstMove() {
  // The exchange lets only the first call report the start; the same flag releases the clock in
  // DecreaseTime.
  if (!std::exchange(firstMove, true)) ZRReport::StartLevel(CurrentChallengeId(), kChallengeMode);
}

void ChallengeMainPanel::DecreaseWalk() {
  // A revive adds steps to a timed challenge too, but they are no limit there.
  if (isStop || !BySteps() || nowWalk == 0) return;
  ++useWalk;
  if (--nowWalk == 0) WatchLastStep([this] { AddWalkFun(CurrentChallenge().failAddWalk); });
  ShowCounters();
}

void ChallengeMainPanel::AddWalkFun(int walk) {
  nowWalk += walk;
  ShowCounters();
}

void ChallengeMainPanel::AddTimeFun(int time) {
  // Read before the addition. At 0 the countdown loop has ended and a new one is needed; above 0
  // the running loop picks up the added seconds by itself.
  const bool ranOut = nowSecond == 0;
  nowSecond += time;
  ShowCounters();
  if (ranOut) RestartCountdown();
}

void ChallengeMainPanel::GrantReviveBonus() {
  // Both kinds are granted whatever the limit is; the one that does not apply stays hidden and is
  // not counted down.
  AddWalkFun(CurrentChallenge().peopleAddWalk);
  AddTimeFun(CurrentChallenge().peopleAddTime);
}

int ChallengeMainPanel::ItemSteps() const { return CurrentChallenge().activeAddWalk; }

int ChallengeMainPanel::ItemSeconds() const { return CurrentChallenge().activeAddTime; }

void ChallengeMainPanel::RestartCountdown() {
  // Two routines at once would each take a second per second.
  StopTimer();
  if (ByTime()) timeCor = Start(DecreaseTime());
}

Routine ChallengeMainPanel::DecreaseTime() {
  while (nowSecond > 0) {
    co_await Seconds(1);
    // The wait comes first, so a second is charged only if play has begun and is not stopped at
    // the moment it ends.
    if (!firstMove || isStop) continue;
    --nowSecond;
    ++useSecond;
    ShowCounters();
  }
  const Action revive = [this] { AddTimeFun(CurrentChallenge().failAddTime); };
  co_await Lose(FailType::NoTime, revive);
}

int ChallengeMainPanel::CheckMedal() const {
  // Use is graded, not what is left: 60 seconds, 30 more from an item and 20 remaining count as 70
  // used.
  return BySteps() ? MedalsFor(useWalk, m_limits.stepStar2Step, m_limits.stepStar3Step)
                   : MedalsFor(useSecond, m_limits.timeStar2Time, m_limits.timeStar3Time);
}

void ChallengeMainPanel::HideAllBtn() const {
  for (const Handle<Button>& button : m_buttons) button->interactable = false;
}

// The fail dialog, itself opened in the Pop layer, leaves through here; the back button covers
// from the Panel layer.
void ChallengeMainPanel::GiveUp() { BackMain(UIType::Pop); }

void ChallengeMainPanel::BackMain(UIType coverLayer) {
  // Time runs on under the cover, where the lot must be neither won nor lost.
  if (Lot::Current()) Lot::Current()->GiveUp();
  ChallengeLoadingPanel::LeaveForMainScene(coverLayer);
}

}  // namespace Quarvel
