// The reward rules: what each band of ranks pays, the daily list above the weekly.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class ScrollView;

class RankAwardBill : public Component {
 public:
  /// 1 is the top, 0 the end.
  void MoveByNPos(float np) const;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  Handle<ScrollView> m_scrollRect;
  /// Each has a child for every band.
  Handle<Node> m_dailyRows, m_weeklyRows;
};

}  // namespace Quarvel
