// A wheel that turns about its own z axis: a big wheel, a windmill, a curling wave.
#pragma once

#include "engine/scene/Fields.h"

namespace Quarvel {

class Wave : public Component {
 protected:
  void Bind(Fields& fields) override { fields("speed", speed); }
  void OnFrame() override { GetNode().Rotate(kForward * -speed); }

 private:
  /// Degrees a frame.
  float speed = 0;
};

}  // namespace Quarvel
