// Spins a screen node clockwise by a fixed angle a frame, paused or not.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class AutoRotate : public Component {
 protected:
  void OnFrame() override {
    m_euler.z -= kDegreesPerFrame;
    if (m_euler.z <= -360) m_euler.z += 360;
    GetNode().SetLocalEuler(m_euler);
  }

 private:
  static constexpr float kDegreesPerFrame = 3;

  Vec3 m_euler{0};
};

}  // namespace Quarvel
