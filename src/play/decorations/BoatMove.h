// A moored boat, which drifts round a small triangle and swings as it goes.
#pragma once

#include "engine/scene/Fields.h"

namespace Quarvel {

class BoatMove : public Component {
 protected:
  void Bind(Fields& fields) override {
    fields("laterTime", laterTime);
    fields("costTime1", costTime1);
    fields("costTime2", costTime2);
    fields("costTime3", costTime3);
    fields("rotateVec", rotateVec);
  }
  void OnFirstFrame() override { Start(Drift()); }

 private:
  static constexpr Vec3 kFirstDrift{0.5f, 0, -0.6f};
  static constexpr Vec3 kSecondDrift{-0.3f, 0, -0.25f};

  Routine Drift() {
    Node& boat = GetNode();
    const Vec3 mooring = boat.LocalPosition();
    const Vec3 angles = boat.LocalEuler();
    co_await Seconds(laterTime);
    while (true) {
      boat.RotateTo(angles + kUp * rotateVec.y, costTime1).Eased(Ease::InOutSine);
      co_await boat.LocalMoveTo(mooring + kFirstDrift, costTime1).Eased(Ease::InOutSine);
      co_await boat.LocalMoveTo(mooring + kSecondDrift, costTime2).Eased(Ease::InOutSine);
      boat.RotateTo(angles, costTime3).Eased(Ease::InOutSine);
      co_await boat.LocalMoveTo(mooring, costTime3).Eased(Ease::InOutSine);
    }
  }

  /// Seconds before it starts, and of each side of the triangle.
  float laterTime = 0;
  float costTime1 = 6;
  float costTime2 = 5;
  float costTime3 = 6;
  /// Degrees; only the turn about y is used.
  Vec3 rotateVec{0, 5, 0};
};

}  // namespace Quarvel
