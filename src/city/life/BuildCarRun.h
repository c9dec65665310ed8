// Drives a road car through its waypoints and takes it away at the last.
#pragma once

#include <deque>

#include "engine/physics/Physics.h"

namespace Quarvel {

class BuildCarRun : public Component {
 public:
  /// Units a second.
  static constexpr float realSpeed = 10;

  /// World points. The first is where the car stands.
  void MoveQueue(std::deque<Vec3> routes);

 protected:
  void OnCreate() override;
  void OnStep() override;

 private:
  void DriveOn();
  Routine TurnCorner(Vec3 corner);
  void EaseBodyAfter(const Action& jump) const;

  Handle<Body> rb;
  std::deque<Vec3> m_waypoints;
  bool first = true;
  RoutineHandle m_turning;
};

}  // namespace Quarvel
