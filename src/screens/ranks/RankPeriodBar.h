// The bar above the daily and the weekly list: the time that is left, and the switch to the list of the period before.
#pragma once

#include "engine/scene/Node.h"
#include "screens/ranks/RankPeriod.h"

namespace Quarvel {

class RankPage;
class Text;

class RankPeriodBar : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  bool ShowsPrevious() const;
  void Btn_ToggleRank() const;

  Handle<RankPage> m_page;
  Handle<Text> m_lbBtnText, m_lbRestTime0, m_lbRestTime1;
  Handle<Node> m_objTime0, m_objTime1;
  /// The one that ran when the page was shown; its countdown stops at zero.
  std::optional<RankPeriod> m_period;
};

}  // namespace Quarvel
