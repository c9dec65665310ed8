// The time race's screen: its offer, the time left with the stages reached, or how it ended.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Slider;
class Text;

class TimeCrossPanel : public Component {
 public:
  /// The screen while it is open, so that a win can take it away.
  static inline Handle<TimeCrossPanel> Instance;

  static void Open(bool thenGift = false);

  /// The level gift opens when this screen closes.
  bool shouldOpenGift = false;

  void Begin() const;
  void Close();
  /// Says for a moment what a prize is, unless it has been won.
  void ClickShowTip(int index);

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  void ShowMilestones() const;
  void ShowEnd() const;
  Routine CountDown();

  Handle<Node> returnBtn;
  Handle<Text> m_beginText;
  Handle<Text> timeText;
  Handle<Node> timeIconTra;
  Handle<Slider> awardSlider;
  Handle<Text> m_progressText;
  /// One for each stage, and a fifth for the chip, which stands in for the fourth on a day that has one.
  std::vector<Handle<Node>> m_awards;
  std::vector<Handle<Node>> m_awardGets;
  std::vector<Handle<Node>> tips;
};

}  // namespace Quarvel
