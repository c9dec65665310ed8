// Two cars that race down a straight towards -x, wait, and race again.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class RacingCar : public Component {
 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;

 private:
  void LoadCar(std::string_view name, Handle<Node>& car, Vec3 start);
  Routine Race();

  Vec3 car1Start{48.65f, 0.88f, -8.53f};
  Vec3 car2Start{50.31f, 0.88f, -10.65f};
  /// The finish line.
  float minX = -10;
  /// Units a frame.
  float speed = 1;
  /// Frames between two races.
  int time = 150;
  Handle<Node> m_car1;
  Handle<Node> m_car2;
};

}  // namespace Quarvel
