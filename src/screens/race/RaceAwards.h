// What the time race shows between a win and the win screen: a star flies into the bar, and at a stage the prize comes
// out of the bar and the next one goes in. It only shows; the prize is in the save before it begins.
#pragma once

#include "engine/scene/Node.h"
#include "screens/race/TimeRace.h"

namespace Quarvel {

class RaceDisplay;

class RaceAwards : public Component {
 public:
  /// Counts the won level and plays what is due. Ends in `colorRibbornAc`, or after the last stage in `winAc`.
  void AfterWin(const Action& colorRibbornAc, const Action& winAc);

 protected:
  void Bind(Fields& fields) override;

 private:
  Routine AfterAddCrossLevel(Action then);
  Routine Celebrate(TimeRace::Prize prize, Action then);
  Routine FlyStar();
  Routine CrossSliderTween(TimeRace::Prize prize);
  Routine CrossComplete(TimeRace::Prize prize);
  Routine CrossProduceCoins();
  Routine CrossReturnShow(TimeRace::Prize next);

  Handle<RaceDisplay> m_race;
  Handle<Node> m_coinIcon;
};

}  // namespace Quarvel
