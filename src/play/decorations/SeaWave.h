// A wave that slides along x and back.
#pragma once

#include "engine/scene/Fields.h"

namespace Quarvel {

class SeaWave : public Component {
 protected:
  void Bind(Fields& fields) override {
    fields("dis", dis);
    fields("time", time);
  }
  void OnFirstFrame() override {
    GetNode()
        .LocalMoveTo(GetNode().LocalPosition() + kRight * dis, time)
        .Eased(Ease::InOutSine)
        .Loop(Tween::Looping::BackAndForth);
  }

 private:
  float dis = 4;
  /// Seconds each way.
  float time = 4.5f;
};

}  // namespace Quarvel
