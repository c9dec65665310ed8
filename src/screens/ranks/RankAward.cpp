/*
 * Adds up the prizes of a daily and a weekly place, shows them and pays them in one go. Init does
 * all of this; the button merely confirms, closes the window and carries on with the start panel's
 * click event.
 */
#include "screens/ranks/RankAward.h"

#include "core/Core.h"
#include "screens/ranks/RankLayer.h"

namespace Quarvel {

void RankAward::Bind(Fields& fields) {
  fields("m_objDay", m_objDay);
  fields("m_objweek", m_objweek);
  fields("m_objUnranked", m_objUnranked);
  fields("m_lbDayRank", m_lbDayRank);
  fields("m_lbWeekRank", m_lbWeekRank);
  fields("m_lbCoin", m_lbCoin);
  fields("m_lbMedal", m_lbMedal);
  UIExtend::Excute(fields, "Btn_OK", [this] { Btn_OK(); });
}

// Call once per window: the totals add up in fields and are paid at the end, so a second call
// would pay the first sum again. An absent award or a rank below 1 is skipped.
void RankAward::Init(const std::optional<RankAwardVO>& dayVO, const std::optional<RankAwardVO>& weekVO) {
  if (dayVO && dayVO->rank > 0) AddDay(*dayVO);
  if (weekVO && weekVO->rank > 0) AddWeek(*weekVO);
  m_objUnranked->SetActive(_awardCoin == 0);
  m_lbCoin->text = fmt::format("+{}", _awardCoin);
  m_lbMedal->text = fmt::format("+{}", _awardMedal);

  DataMgr::Instance->AddCoin(_awardCoin);
  DataMgr::Instance->AddMedal(_awardMedal);
  DontDestroy::Instance->ExecuteCoinChangeEvent();
  // The medals just paid change the medal ranking, so its next request is forced.
  RankLayer::sForceReqMedalRankData() = true;
}

void RankAward::AddDay(const RankAwardVO& day) {
  m_objDay->SetActive(true);
  m_lbDayRank->text =
      fmt::format("　　恭喜!您于{},在【今日榜】排名中取得第{}名.", MyTimeUtils::ToDateString(day.timeMs), day.rank);
  Add(kRankBands[RankBandOf(day.rank)].daily, ZRReport::kReward_type_day);
}

void RankAward::AddWeek(const RankAwardVO& week) {
  const MyTimeUtils::DateTime monday = MyTimeUtils::GetWeekBegin(week.timeMs);
  // The weekday difference is six days: a week from Monday the 3rd ends on Sunday the 9th.
  const MyTimeUtils::DateTime sunday = monday + (std::chrono::Sunday - std::chrono::Monday);
  m_objweek->SetActive(true);
  m_lbWeekRank->text = fmt::format("　　恭喜!您于{}--{}这一周,在【周榜】排名中取得第{}名.",
                                   MyTimeUtils::ToDateString(monday), MyTimeUtils::ToDateString(sunday), week.rank);
  Add(kRankBands[RankBandOf(week.rank)].weekly, ZRReport::kReward_type_week);
}

void RankAward::Add(RankPrize prize, const char* rewardType) {
  _awardCoin += prize.coins;
  _awardMedal += prize.medals;
  // Reported per ranking, so a player with both places sends two claims.
  ZRReport::ClaimRankAward(rewardType);
}

void RankAward::Btn_OK() const {
  if (_awardCoin > 0) ToastUtils::Tips(fmt::format("恭喜获得 +{} 金币, +{}勋章.", _awardCoin, _awardMedal));
  GetNode().Destroy();
  DontDestroy::Instance->ExecuteClickStartPanelBtnEvent();
}

}  // namespace Quarvel
