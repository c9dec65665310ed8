// What the time race shows between a win and the win screen: a star flies into the bar, and at a stage the prize comes
// out of the bar and the next one goes in. It only shows; the prize is in the save before it begins, and its coins come
// into the counters as they arrive.
#pragma once

#include "core/WinPrize.h"
#include "engine/scene/Node.h"
#include "screens/race/TimeRace.h"

namespace Quarvel {

class RaceDisplay;

/// What a won level brings in the race. It is counted, and a stage's prize stored, with the win.
struct RaceWin {
  std::optional<TimeRace::Prize> prize;
  /// The race runs: a star flies into the bar.
  bool running = false;
  /// The stage's coins, when it pays coins.
  WinPrize coins;
};

class RaceAwards : public Component {
 public:
  /// Counts a won level, and stores what a stage brings.
  static RaceWin Count();
  /// Plays what the win brought. Ends in `colorRibbornAc`, or after the last stage in `winAc`.
  void AfterWin(RaceWin win, const Action& colorRibbornAc, const Action& winAc);
  /// Takes away what is being played, for a lot that is built anew before the win screen: nothing follows.
  void Drop();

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

  Node& ShowPop(std::string_view key);
  Node& ShowPrizePop(TimeRace::Prize prize);

  Handle<RaceDisplay> m_race;
  Handle<Node> m_coinIcon;
  RoutineHandle m_playing;
  /// The coins of the stage that is being played.
  WinPrize m_coins;
  /// The stars, prizes and mask that are on the screen.
  std::vector<Handle<Node>> m_shown;
};

}  // namespace Quarvel
