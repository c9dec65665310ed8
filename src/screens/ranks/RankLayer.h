// The ranking window: a tab for the friends, and one for each of the four lists.
#pragma once

#include "engine/scene/Node.h"
#include "screens/ranks/RankAward.h"

namespace Quarvel {

class TabPages;

class RankLayer : public Component {
 public:
  static constexpr int kFriendsTab = 0, kWeeklyTab = 2, kMedalTab = 4;

  /// A main level was won: the daily, the weekly and the streak list are out of date.
  static void NeedRefresh();
  static bool& sForceReqMedalRankData();
  /// The awards that wait to be shown (see `App::ShowRankAwardDialog`).
  static std::optional<RankAwardVO>& sDayRankAwardVO();
  static std::optional<RankAwardVO>& sWeekRankAwardVO();

  void InitTab(int tabIndex) const;
  /// Opens the reward rules at those of the tab in view.
  void Btn_ViewAwardBill() const;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnLateFrame() override { FitScreen(); }

 private:
  void FitScreen() const;
  void OnAuth();
  Routine ForceRefresh();
  static void Btn_Help();
  void Btn_Close() const;

  Handle<TabPages> m_tabs;
  Handle<Node> m_objBtnLeftClose, m_objBtnRightClose;
  Handle<Node> m_objBtnHeadIcon;
  Handle<Node> m_objBtnTest;
  Handle<Node> tbg;
};

}  // namespace Quarvel
