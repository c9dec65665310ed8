/*
 * Fills the page at once from a cached answer, or shows the loading state and asks the source.
 * Opening the page, turning to another list and retrying all run through BeforeRequest, and each
 * answer comes back through OnAnswer, which stores it under the list it was asked for before
 * deciding what to show. The current state and the list in view decide whether an answer still
 * matters.
 */
#include "screens/ranks/RankPage.h"

#include "core/Core.h"
#include "screens/ranks/RankScrollView.h"
#include "screens/ranks/RankSource.h"

namespace Quarvel {

void RankPage::Bind(Fields& fields) {
  fields("list", m_homeList, {"Today", "Yesterday", "ThisWeek", "LastWeek", "WinStreak", "Medal"});
  fields("m_ObjNoData", m_ObjNoData);
  fields("m_ObjLoading", m_ObjLoading);
  fields("m_ObjLoadSuccess", m_ObjLoadSuccess);
  fields("m_ObjLoadFailed", m_ObjLoadFailed);
  fields("m_ObjMe", m_ObjMe);
  fields("m_scrollView", m_scrollView);
  UIExtend::Excute(fields, "Btn_Retry", [this] { BeforeRequest(); });
}

void RankPage::TurnTo(RankList list) {
  m_list = list;
  BeforeRequest();
}

void RankPage::BeforeRequest() {
  if (const RankData* cached = RankSource::Instance().Cached(m_list)) return UpdateRankUI(*cached);
  SetState(RankState::Loading);
  ReqRankData();
}

void RankPage::ReqRankData() {
  // While a request is out, turning to another list only changes m_list; OnAnswer starts the
  // request for it later.
  if (std::exchange(m_requesting, true)) return;
  const auto answer = [page = Handle<RankPage>(this), asked = m_list](std::optional<RankData> data) {
    if (page) page->OnAnswer(asked, std::move(data));
  };
  RankSource::Instance().GetRankData(m_list, std::bind_front(answer, std::nullopt), answer);
}

void RankPage::OnAnswer(RankList asked, std::optional<RankData> data) {
  m_requesting = false;
  // UpdateRankUI dereferences the player's own row, so an answer without one counts as a failure
  // and is not cached.
  if (data && !data->myRankItemData) {
    Log::Error("=====> 可能线上数据错误!");
    data.reset();
  }
  if (data) RankSource::Instance().Remember(asked, *data);
  if (!Running() || m_RankState != RankState::Loading) return;

  // The player may have turned to the page's other list, whose request has had to wait for this one.
  if (asked != m_list) return BeforeRequest();
  data ? UpdateRankUI(*data) : SetState(RankState::LoadFailed);
}

void RankPage::UpdateRankUI(const RankData& data) {
  const RankItemData& me = *data.myRankItemData;
  SetState(RankState::LoadSuccess);
  m_ObjNoData->SetActive(data.rankList.empty());
  m_scrollView->myRank = me.rank;
  // Rank 5 gives index 4, and a rank below 1 gives 0.
  m_scrollView->RefreshBy(data.rankList, std::max(me.rank, 1) - 1);
  m_ObjMe->Init(me, me.rank);
}

void RankPage::SetState(RankState state) {
  m_RankState = state;
  m_ObjLoading->SetActive(state == RankState::Loading);
  m_ObjLoadSuccess->SetActive(state == RankState::LoadSuccess);
  m_ObjLoadFailed->SetActive(state == RankState::LoadFailed);
}

}  // namespace Quarvel
