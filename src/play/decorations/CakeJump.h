// A sweet that leaps straight up now and then.
#pragma once

#include "engine/scene/Fields.h"

namespace Quarvel {

class CakeJump : public Component {
 protected:
  void Bind(Fields& fields) override {
    fields("startTime", startTime);
    fields("time", time);
    fields("speed", speed);
    fields("maxY", maxY);
  }
  void OnFirstFrame() override { Start(KeepJumping()); }

 private:
  static constexpr int kRestFrames = 150;

  Routine KeepJumping() {
    const Vec3 ground = GetNode().LocalPosition();
    co_await Seconds(startTime);
    while (true) {
      while (--time >= 0) co_await NextFrame();
      time = kRestFrames;
      float height = 0;
      for (const float goal : {maxY, 0.0f}) {
        while (height != goal) {
          height = glm::clamp(goal, height - speed, height + speed);
          GetNode().SetLocalPosition(ground + kUp * height);
          co_await NextFrame();
        }
      }
    }
  }

  /// Seconds before it begins to count.
  float startTime = 0;
  /// Frames until the next leap.
  int time = 70;
  /// Units a frame.
  float speed = 0.4f;
  float maxY = 3;
};

}  // namespace Quarvel
