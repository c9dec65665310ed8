// The time race on the main display: its button with the time left, and the bar that leads to the next prize.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Slider;
class Text;

class RaceDisplay : public Component {
 public:
  static inline Handle<RaceDisplay> Instance;

  /// The button has appeared or gone.
  Signal<> buttonChanged;

  Handle<Node> timeCrossBtn;
  /// The whole bar; its fill and text; the coins of the next prize, with their icon; the chip in their place.
  Handle<Node> topTimeCrossSliderPar;
  Handle<Slider> topTimeCrossSlider;
  Handle<Text> topTimeCrossSliderText;
  Handle<Node> coinPrize;
  Handle<Node> coinPrizeIcon;
  Handle<Node> chipTra;

  /// Redraws the button. With `hide`, the bar goes unless the race is running.
  void CheckTimeCrossBtnState(bool hide);
  /// Redraws the bar of a running race, with `both` its prize too. Otherwise `hide` hides it.
  void AddCrossLevelRefresh(bool both, bool hide) const;
  /// Where the fill heads after a win: a stage that has just been reached shows as a full bar.
  static float GetShouldCrossSlider();

  void ShowPrize(bool chip) const;
  void HidePrize() const;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;

 private:
  Routine CountDown();

  Handle<Text> nowTimeCrossSecondText;
  Handle<Text> topTimeCrossGetText;
  RoutineHandle topTimeCrossCor;
};

}  // namespace Quarvel
