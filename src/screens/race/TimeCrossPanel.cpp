/*
 * Shows the race according to its stored state: an offer, a running countdown or a result.
 * OnFirstFrame picks the view, and CountDown switches from the running view to the result when
 * time is up. The begin button serves all three, since Begin does nothing once the race has begun.
 * Both buttons leave through Close, which brings the main display up to date.
 */
#include "screens/race/TimeCrossPanel.h"

#include "core/Core.h"
#include "screens/race/RaceDisplay.h"
#include "screens/race/TimeRace.h"
#include "screens/start/LevelGiftPanel.h"

namespace Quarvel {
namespace {

using TimeRace::kStageCount;
using TimeRace::kStages;

constexpr float kTipSeconds = 1.5f;

int State() { return DataMgr::Instance->GetCrossState(); }
// Compares by order: the states before the start must lie below kRunning, and kOver above it.
bool HasBegun() { return State() >= CrossState::kRunning; }

}  // namespace

void TimeCrossPanel::Open(bool thenGift) {
  UIMgr::Current().Open<TimeCrossPanel>("TimeCrossPanel", UIType::Panel,
                                        [thenGift](TimeCrossPanel& panel) { panel.shouldOpenGift = thenGift; });
}

void TimeCrossPanel::Bind(Fields& fields) {
  fields("returnBtn", returnBtn);
  fields("beginText", m_beginText);
  fields("timeText", timeText);
  fields("timeIconTra", timeIconTra);
  fields("awardSlider", awardSlider);
  fields("progressText", m_progressText);
  fields("awards", m_awards);
  fields("awardGets", m_awardGets);
  fields("tips", tips);
  UIExtend::Excute(fields, "returnBtn", [this] { Close(); });
  UIExtend::Excute(fields, "beginBtn", [this] {
    // Begin runs after Close has asked for the node to be destroyed, so it uses none of the
    // panel's fields. Its own redraw then replaces the one Close made before the start.
    Close();
    Begin();
  });
}

void TimeCrossPanel::OnCreate() {
  Instance = this;
  for (int i = 0; i < std::ssize(m_awards); ++i)
    UIExtend::Excute(m_awards[i]->Require<Button>(), *this, [this, i] { ClickShowTip(i); });
}

void TimeCrossPanel::OnEnable() { DontDestroy::Instance->ToSeeTable(); }

void TimeCrossPanel::OnFirstFrame() {
  DataMgr& data = *DataMgr::Instance;
  // Seeing the offer is enough to leave kIdle; from then on RaceDisplay shows the race button, at
  // the latest when Close redraws it.
  if (State() == CrossState::kIdle) data.SetCrossState(CrossState::kOffered);
  data.SetThisTimeUsePop();
  // Once the race has begun, the begin button is the way out and this one is not needed.
  returnBtn->SetActive(!HasBegun());
  ShowMilestones();
  if (State() == CrossState::kOver) ShowEnd();
  if (State() == CrossState::kRunning) {
    m_beginText->text = "继续挑战";
    Start(CountDown());
  }
}

void TimeCrossPanel::ShowMilestones() const {
  const int goal = kStages.back().levels;
  // Capped at the last stage, so that neither the fill nor the text passes its end: 10 levels give
  // 0.25 and 10/40.
  const int passed = std::min(DataMgr::Instance->GetNowCrossRealLevelNums(), goal);
  awardSlider->SetValue(static_cast<float>(passed) / goal);
  m_progressText->text = fmt::format("{}/{}", passed, goal);

  // The index of the prize to leave out. With a chip it is 3, the fourth stage's coins, and the
  // chip at 4 shows; without one it is 4, the chip itself.
  const int unused = DataMgr::Instance->DayGetCrossChip() ? kStageCount - 1 : kStageCount;
  for (int i = 0; i < std::ssize(m_awards); ++i) {
    // Index 4 has no stage of its own, so the chip takes the levels of the last stage.
    const bool reached = passed >= kStages[std::min(i, kStageCount - 1)].levels;
    m_awards[i]->SetActive(i != unused);
    m_awardGets[i]->SetActive(i != unused && reached);
    SetGrey(*m_awards[i], reached);
  }
}

void TimeCrossPanel::ShowEnd() const {
  const int elapsed = TimeRace::SecondsElapsed();
  timeText->text =
      TimeRace::Completed() ? fmt::format("耗时:{}时{}分", elapsed / 3600, elapsed % 3600 / 60) : "比赛已经结束！";
  timeIconTra->SetActive(false);
  m_beginText->text = "知道了";
}

// On the wall's clock, which the race runs by, as the level stands still behind the screen.
Routine TimeCrossPanel::CountDown() {
  for (int finalSecond = TimeRace::SecondsLeft(); finalSecond > 0; --finalSecond) {
    timeText->text = fmt::format("{:02}:{:02}:{:02}", finalSecond / 3600, finalSecond % 3600 / 60, finalSecond % 60);
    co_await RealSeconds(1);
  }
  // The state is stored before the result is drawn; the main display picks it up when the panel
  // closes.
  TimeRace::RunOut();
  ShowEnd();
}

void TimeCrossPanel::Begin() const {
  if (HasBegun()) return;
  // Both redraws below read the stored state and end time, so the race has to be started first.
  TimeRace::Begin();
  RaceDisplay::Instance->CheckTimeCrossBtnState(true);
  RaceDisplay::Instance->AddCrossLevelRefresh(true, true);
}

// The level that this screen held goes on when the screen is gone.
void TimeCrossPanel::Close() {
  RaceDisplay::Instance->CheckTimeCrossBtnState(true);
  UIMgr::Current().HomeIsOpenAndNoVisible(false);
  if (shouldOpenGift) LevelGiftPanel::Open();
  GetNode().Destroy();
}

void TimeCrossPanel::ClickShowTip(int index) {
  // While a tip is up, another press is ignored, so a tip has one pending hide and is not cut
  // short by an earlier one.
  if (tips[index]->ActiveSelf() || m_awardGets[index]->ActiveSelf()) return;
  tips[index]->SetActive(true);
  const Action hide = [this, index] { tips[index]->SetActive(false); };
  // Real time, so that the tip also goes away while the game's clock stands still.
  After(kTipSeconds, hide, Clock::Real);
}

}  // namespace Quarvel
