// Between a car's collider and its visible body. The collider jumps and turns in one step; the body keeps its place,
// heading and velocity, and then closes in on a damped spring, so that the player sees it steer.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class CarSway : public Component {
 public:
  /// The collider has just moved by `jump`, turned clockwise by `degrees` and changed its velocity by `kick`.
  void Absorb(Vec3 jump, float degrees, Vec3 kick);

 protected:
  void Bind(Fields& fields) override;
  void OnLateFrame() override;

 private:
  /// Something that is drawn back to zero without overshooting.
  template <class T>
  struct Spring {
    void Advance(float stiffness, float seconds);

    T value{0};
    T velocity{0};
  };

  /// A second; the higher, the tighter the curve.
  float m_stiffness = 10;
  float m_yawStiffness = 20;
  Spring<Vec3> m_offset;  ///< In the world.
  Spring<float> m_yaw;
  /// The collider is drawn one step late, so its change of velocity is made up for only from this game time on.
  Vec3 m_kick{0};
  double m_kickTime = 0;
};

}  // namespace Quarvel
