// A patient player: knows a lot's solution, but acts only through the pointer, at a human pace, and looks out for
// pedestrians. Whatever keeps it from going on is thrown as a std::runtime_error that says where it stood.
#pragma once

#include "drive/Driver.h"

namespace Quarvel {

class Lookout;

class Player {
 public:
  static constexpr double kSecondsBetweenSwipes = 2;

  explicit Player(Driver& driver) : m_driver(driver) {}

  /// Runs frames until the condition holds.
  void Await(std::string_view what, const std::function<bool()>& condition, double patience = 30);
  void AwaitScene(std::string_view scene);
  /// Presses a button as soon as it is within reach, and no longer just after a tap that opened or closed something.
  void Press(std::string_view button);

  /// Clears the lot of the running scene: main level or challenge `number`, by the solution at that address.
  void ClearLot(int number, const std::string& solution);
  /// Drives the ambulance out of the running grid puzzle, challenge `number`, by a shortest way.
  void SolvePuzzle(int number);

 private:
  struct Move;

  void Play(const Move& move, Lookout& lookout);
  bool HasRested() const { return Time::Now() >= m_lastSwipe + kSecondsBetweenSwipes; }
  /// From a point of the world, along a direction of the world.
  void Swipe(Vec3 from, Vec3 direction);

  Driver& m_driver;
  double m_lastSwipe = -kSecondsBetweenSwipes;
};

}  // namespace Quarvel
