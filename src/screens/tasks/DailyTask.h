// The daily page of the task window: the day's points fill a bar, along which three gift boxes open.
#pragma once

#include <array>

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class Image;
class Slider;
class Text;

class DailyTask : public Component {
 public:
  void UpdateUI();
  /// Flies a star from a world position to where the bar is filled, on real time.
  void ExpAnimMove(Vec3 worldPos, Action callback = {});

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override { UpdateUI(); }

 private:
  struct Box {
    Handle<Image> picture;
    Ref<Sprite> opened;
    Handle<Node> redPoint;
    Tween pulse;
  };

  void ShowBox(int index);
  void ClaimGift(int index);

  /// The points of a full bar.
  int TotalExp = 100;
  Handle<Slider> m_imgTotalFg;
  Handle<Text> m_lbTotal;
  Handle<Node> m_rtAnimExp;
  std::array<Box, 3> m_boxes;
};

}  // namespace Quarvel
