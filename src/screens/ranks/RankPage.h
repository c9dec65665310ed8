// A page of the ranking window. Whenever it is shown it takes its list from the cache or asks the source for it, one
// request at a time, and shows the rows, the player's own strip, or why there are none.
#pragma once

#include "engine/scene/Node.h"
#include "screens/ranks/RankData.h"

namespace Quarvel {

class RankItemUI;
class RankScrollView;

enum class RankState { Loading, LoadSuccess, LoadFailed };

class RankPage : public Component {
 public:
  /// The list that the page was made for, and with which it opens.
  RankList HomeList() const { return m_homeList; }
  RankList ShownList() const { return m_list; }
  void TurnTo(RankList list);

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override { TurnTo(m_homeList); }

 private:
  void BeforeRequest();
  void ReqRankData();
  /// Without data for a failure.
  void OnAnswer(RankList asked, std::optional<RankData> data);
  void UpdateRankUI(const RankData& data);
  void SetState(RankState state);

  Handle<Node> m_ObjNoData, m_ObjLoading, m_ObjLoadSuccess, m_ObjLoadFailed;
  Handle<RankItemUI> m_ObjMe;
  Handle<RankScrollView> m_scrollView;
  RankList m_homeList = RankList::Today;
  RankList m_list = RankList::Today;
  RankState m_RankState = RankState::Loading;
  bool m_requesting = false;
};

}  // namespace Quarvel
