// A cloud that rises and sinks by itself. Those under a city's "AllCloud" need none: its display moves them in step.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class CloudControl : public Component {
 public:
  /// The height and the seconds of one move.
  static constexpr float dis = 1.5f;
  static constexpr float costTime = 6;

 protected:
  void OnFirstFrame() override {
    GetNode()
        .MoveTo(GetNode().Position() + kUp * dis, costTime)
        .Eased(Ease::InOutSine)
        .Loop(Tween::Looping::BackAndForth);
  }
};

}  // namespace Quarvel
