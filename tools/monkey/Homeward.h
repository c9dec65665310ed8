// Finds the way back to a level by pointer alone, from wherever the game stands: closes videos and dialogs, leaves
// other modes, taps the start. It prefers the buttons that lead back, and tries others when those run out.
#pragma once

#include "drive/Driver.h"

namespace Quarvel::Monkey {

class Homeward {
 public:
  static constexpr int kMostSteps = 400;

  Homeward(Driver& driver, Random& random) : m_driver(driver), m_random(random) {}

  /// True once a car of a lot or a grid puzzle has answered a swipe, within `steps` taps, waits and swipes.
  bool ReachLevel(int steps = kMostSteps);
  /// Comes to the start of a level of the main scene, which it starts when it is offered, and leaves its cars as they
  /// stand: true once every car is parked and within reach of a swipe.
  bool ReachMainLevel(int steps = kMostSteps);
  int StepsTaken() const { return m_steps; }

 private:
  bool TryACar();
  void Swipe(Vec3 from, Vec3 way);
  static bool AllCarsInReach();
  void Step(bool mainOnly);

  Driver& m_driver;
  Random& m_random;
  int m_steps = 0;
};

/// What is in view, for a message: scene, screens and buttons.
std::string DescribeView();

}  // namespace Quarvel::Monkey
