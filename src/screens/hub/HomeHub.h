// The hub half of the main display: the buttons that open the other screens, and their places at the screen's edges.
// The city button, the red points and the time race are components of their own beside it.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class RaceDisplay;

class HomeHub : public Component {
 public:
  static inline Handle<HomeHub> Instance;

  /// The icon of a level gift that has not been taken.
  void ShowGift() const { giftRec->SetActive(true); }
  void HideGift() const { giftRec->SetActive(false); }

  static void Btn_DailyTask();
  static void Btn_Fuli();
  static void Btn_Rank();
  static void Btn_FreeCoin();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void SmallFit(float y) const;
  void PlaceIconAd() const;

  Handle<RaceDisplay> m_race;
  Handle<Node> giftRec;
  Handle<Node> m_rtIconAd;
  Handle<Node> m_fuliBtn;
  Handle<Node> m_rtCoinItem;
  Handle<Node> m_rtLevelItem;
  Handle<Node> m_counters;
  /// The two columns of buttons, row by row.
  std::vector<Handle<Node>> m_leftColumn;
  std::vector<Handle<Node>> m_rightColumn;
  Handle<Node> m_buildBtn;
  Handle<Node> m_rtGuideMask;
};

}  // namespace Quarvel
