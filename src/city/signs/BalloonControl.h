// The balloons that are let go over a building when it is complete.
#pragma once

#include "city/signs/CityFollower.h"

namespace Quarvel {

class BalloonControl : public CityFollower {
 public:
  BalloonControl() : CityFollower(kSignDistance, kScale) {}

  void SetData(Node& slot) {
    HangOver(slot);
    GetNode().Require<CanvasGroup>().FadeTo(0, kFadeSeconds).Delay(kSeconds - kFadeSeconds);
    TweenValue(*this, 0.0f, balloonUpDis, kSeconds, [this](float nowUp) { m_rise = nowUp; })
        .Eased(Ease::Linear)
        .Then([this] { GetNode().Destroy(); });
  }

 private:
  static constexpr float kScale = 0.6f;
  static constexpr float balloonUpDis = 200;
  static constexpr float kSeconds = 0.8f;
  static constexpr float kFadeSeconds = 0.15f;
};

}  // namespace Quarvel
