// A tethered balloon, which leans to each of its four sides in turn.
#pragma once

#include "engine/scene/Fields.h"

namespace Quarvel {

class Balloon : public Component {
 protected:
  void Bind(Fields& fields) override { fields("time", time); }
  void OnFirstFrame() override { Start(Sway()); }

 private:
  static constexpr Vec3 kLeans[] = {{-10, 0, 0}, {0, 0, 7}, {7, 0, 0}, {0, 0, -7}};

  Routine Sway() {
    while (true) {
      for (const Vec3& lean : kLeans) {
        co_await GetNode().RotateTo(lean, time).Eased(Ease::InOutSine);
        co_await GetNode().RotateTo(Vec3{0}, time).Eased(Ease::InOutSine);
      }
    }
  }

  /// Seconds of one lean, and of the way back.
  float time = 4;
};

}  // namespace Quarvel
