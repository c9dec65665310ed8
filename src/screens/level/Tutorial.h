// Level 1 teaches the swipe: an arrow shows one car after another, and only a car that has been shown can be moved.
#pragma once

#include <deque>
#include <vector>

#include "engine/base/Handle.h"

namespace Quarvel {

class Car;

class Tutorial {
 public:
  static constexpr int kTutorialLevel = 1;

  /// Begins anew with these cars.
  void PlanForLevel1(const std::vector<Car*>& cars);
  /// The car under the arrow has made its move.
  void ChangeCarShowArrow();

 private:
  struct Lesson {
    Handle<Car> car;
    const char* direction = nullptr;
  };

  void ShowCarArrow() const;

  std::deque<Lesson> level1CarsQueue;
};

}  // namespace Quarvel
