// The light on the ambulance's roof, which changes between two reds for as long as it lives.
#pragma once

#include "engine/render/Mesh.h"

namespace Quarvel::Hrd {

class HrdAmbulanceLight : public Component {
 protected:
  void OnFirstFrame() override { Start(Blink()); }

 private:
  static constexpr Color _color1{1, 0, 0, 1};
  static constexpr Color _color2{1, 100 / 255.0f, 100 / 255.0f, 1};
  static constexpr float kSeconds = 0.6f;

  Routine Blink() {
    for (bool first = true;; first = !first) {
      GetNode().Require<Mesh>().paint = first ? _color1 : _color2;
      co_await Seconds(kSeconds);
    }
  }
};

}  // namespace Quarvel::Hrd
