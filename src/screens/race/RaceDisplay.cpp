/*
 * Draws the race button and the prize bar from the state that DataMgr and TimeRace hold, and keeps
 * no race data itself. CheckTimeCrossBtnState handles the button and starts or stops the
 * countdown; AddCrossLevelRefresh handles the fill, the text and the next prize. When the
 * countdown runs out, it ends the race in TimeRace and goes back through CheckTimeCrossBtnState.
 */
#include "screens/race/RaceDisplay.h"

#include "core/Core.h"
#include "screens/race/TimeCrossPanel.h"
#include "screens/race/TimeRace.h"

namespace Quarvel {
namespace {

using TimeRace::kStages;

/// The share of the way from the stage before to this one.
float Progress(int stage) {
  // Stage levels are totals since the start, so the stage before is subtracted: 18 levels on the
  // way from 15 to 25 give 3 / 10 = 0.3. The stage must be a valid index, so callers check
  // Completed() first.
  const int from = stage > 0 ? kStages[stage - 1].levels : 0;
  return static_cast<float>(DataMgr::Instance->GetNowCrossRealLevelNums() - from) / (kStages[stage].levels - from);
}

}  // namespace

void RaceDisplay::Bind(Fields& fields) {
  fields("timeCrossBtn", timeCrossBtn);
  fields("nowTimeCrossSecondText", nowTimeCrossSecondText);
  fields("topTimeCrossSliderPar", topTimeCrossSliderPar);
  topTimeCrossSlider = topTimeCrossSliderPar->At("Slider").Require<Slider>();
  topTimeCrossSliderText = topTimeCrossSliderPar->At("Slider/Label").Require<Text>();
  coinPrize = topTimeCrossSliderPar->At("GetCoin");
  coinPrizeIcon = coinPrize->At("Icon");
  topTimeCrossGetText = coinPrize->At("Nums").Require<Text>();
  chipTra = topTimeCrossSliderPar->At("Chip");
  UIExtend::Excute(fields, "timeCrossBtn", [] {
    TimeCrossPanel::Open();
    UIMgr::Current().HomeIsOpenAndNoVisible(true);
  });
}

void RaceDisplay::OnFirstFrame() {
  CheckTimeCrossBtnState(true);
  AddCrossLevelRefresh(true, true);
}

void RaceDisplay::CheckTimeCrossBtnState(bool hide) {
  const int state = DataMgr::Instance->GetCrossState();
  timeCrossBtn->SetActive(state != CrossState::kIdle);
  // Stopped before any new start, so that repeated calls never leave two countdowns writing the
  // same text.
  topTimeCrossCor.Stop();
  if (state == CrossState::kRunning) {
    topTimeCrossSliderPar->SetActive(true);
    topTimeCrossCor = Start(CountDown());
  } else {
    // Without `hide` the bar stays as it is, even when the race is over.
    if (hide) topTimeCrossSliderPar->SetActive(false);
    nowTimeCrossSecondText->text = state == CrossState::kOver ? "已结束" : "开始";
  }
  buttonChanged();
}

// The race ends by the wall clock, which does not stand still while a dialog pauses the game.
Routine RaceDisplay::CountDown() {
  while (TimeRace::SecondsLeft() > 0) {
    // Read anew on every pass: the wait only paces the redraw, and a pause is made up for at the
    // next one. 3725 seconds show as 1时02分.
    const int finalSecond = TimeRace::SecondsLeft();
    nowTimeCrossSecondText->text = fmt::format("{}时{:02}分", finalSecond / 3600, finalSecond % 3600 / 60);
    co_await Seconds(1);
  }
  // Must come before the redraw, which would otherwise still find the race running and start
  // another countdown.
  TimeRace::RunOut();
  CheckTimeCrossBtnState(true);
}

void RaceDisplay::AddCrossLevelRefresh(bool both, bool hide) const {
  // The check for completion also guards NextPrize(), whose stage would then lie past the end of
  // `kStages`.
  if (DataMgr::Instance->GetCrossState() != CrossState::kRunning || TimeRace::Completed()) {
    if (hide) topTimeCrossSliderPar->SetActive(false);
    return;
  }
  const TimeRace::Prize next = TimeRace::NextPrize();
  topTimeCrossSliderPar->SetActive(true);
  topTimeCrossSlider->SetValue(Progress(next.stage));
  topTimeCrossSliderText->text =
      fmt::format("{}/{}", DataMgr::Instance->GetNowCrossRealLevelNums(), kStages[next.stage].levels);
  if (!both) return;
  topTimeCrossGetText->text = fmt::format("+{}", kStages[next.stage].coins);
  ShowPrize(next.chip);
}

float RaceDisplay::GetShouldCrossSlider() {
  const float progress = TimeRace::Completed() ? 0 : Progress(TimeRace::NextPrize().stage);
  // Reaching 5 levels makes the next stage 5 to 15, with progress 0, which is turned into 1. A
  // race without any win gives 1 too, so this suits only the moment after a win.
  return progress == 0 ? 1 : progress;
}

void RaceDisplay::ShowPrize(bool chip) const {
  coinPrize->SetActive(!chip);
  chipTra->SetActive(chip);
}

void RaceDisplay::HidePrize() const {
  coinPrize->SetActive(false);
  chipTra->SetActive(false);
}

}  // namespace Quarvel
