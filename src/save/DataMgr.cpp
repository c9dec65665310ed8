// Making the model, the roll-over of the day and the week, and the rules of the daily offers.
#include "save/DataMgr.h"

#include "engine/Runtime.h"
#include "save/MyTimeUtils.h"
#include "save/MyWxPrefs.h"
#include "save/TempLocalData.h"

namespace Quarvel {
namespace {

constexpr int kFirstRaceLevel = 6;
constexpr int kFirstSignInPanelLevel = 12;
constexpr int kFirstShareLevel = 5;
constexpr int kMostCoinsForShareOffer = 9999;

}  // namespace

DataMgr::DataMgr(const SaveRules& rules) : m_rules(rules) {
  Instance = this;
  FirstInit();
  LoadTaskData();
  if (_isNewDay) ResetDailyValues();
  LoadCity();
  LoadChallengeData();
  FixMedal();
}

void DataMgr::FirstInit() {
  _isNewDay = !MyTimeUtils::IsToday(_lastDailyTimeMs.Get());
  // The stamp moves at once, so a second start on the same day no longer counts as a new day.
  if (_isNewDay) _lastDailyTimeMs.Set(MyTimeUtils::Now());
  _isNewWeek = !MyTimeUtils::IsInWeek(_weekBeginTimeMs.Get());
  if (_isNewWeek) _weekBeginTimeMs.Set(MyTimeUtils::Now());
}

void DataMgr::ResetDailyValues() {
  for (Saved<int>* value :
       {&timeCrossLevel, &timeCrossUse, &timeCrossState, &timeCrossAward, &timeCrossRealLevel, &buyCoinTimes}) {
    value->Reset();
  }
  timeCrossEnd.Reset();
  timeCrossBegin.Reset();
  // The answer is fixed here for the whole day: winning the fifth chip later today changes
  // CanGetCrossChip but not DayGetCrossChip.
  timeCrossDayCanGet.Set(CanGetCrossChip());

  MyWxPrefs::HasDailyShared.Set(false);
  MyWxPrefs::HasClaimedYXQ.Reset();
  MyWxPrefs::DailyVideoOrShareCount.Reset();
  TempLocalData::HasTipRankWhenUnAuthDaily.Reset();
  TempLocalData::HasFirstPopShare.Reset();
  TempLocalData::ReviveVideoConfigIndex.Reset();
}

void DataMgr::OnGameDataReady() { SaveEvents::Instance().dataReady(); }

void DataMgr::AddCoin(int amount) {
  constexpr Limits kInt;
  // The sum is made in 64 bits and then clamped, since 2,000,000,000 + 500,000,000 would overflow
  // an int. The build hint depends on the balance, so it is refreshed after the coins are set.
  SetCoin(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetCoin()} + amount, kInt.min, kInt.max)));
  CheckAllBuildList();
}

void DataMgr::SetLevel(int value) {
  level.Set(value);
  SaveEvents::Instance().levelSet();
}

bool DataMgr::GetShouldCheck() const {
  // With the default limits 1 to 3 and two levels won, a draw of 1 or 2 lets the race be offered
  // and a draw of 3 does not, so repeated calls may disagree.
  const int threshold = Rng().Int(m_rules.limitTimeMatchLevelMin, m_rules.limitTimeMatchLevelMax);
  return timeCrossUse.Get() == 1 && timeCrossLevel.Get() >= threshold && GetLevel() >= kFirstRaceLevel;
}

bool DataMgr::NowDayGet() const {
  // The stored day equals today's text once today is signed, and after seven signed days nothing
  // is left to claim.
  return newYearIsOpen() && newYearSignInNums() != kSignInDays && newYearSignInDay.Get() != MyTimeUtils::TodayText();
}

bool DataMgr::ShouldOpenNewYear2024Panel() const {
  return GetLevel() >= kFirstSignInPanelLevel && !thisTimeNewYearUse && NowDayGet();
}

void DataMgr::SetNewYear2024SignIn() {
  _newYearSignInNums.Add(1);
  newYearSignInDay.Set(MyTimeUtils::TodayText());
}

bool DataMgr::ShouldOpenDailyShare() const {
  return GetLevel() >= kFirstShareLevel && GetCoin() <= kMostCoinsForShareOffer && !MyWxPrefs::HasDailyShared.Get();
}

bool DataMgr::ShouldOpenRankAward() const {
  const auto& hasRankAward = SaveEvents::Instance().hasRankAward;
  // An unset hook counts as no award and is not called.
  return hasRankAward && hasRankAward();
}

}  // namespace Quarvel
