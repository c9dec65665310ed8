/*
 * Keeps a queue of cars with their swipe directions, whose front is the car under the arrow.
 * Showing a car also sets its courseAlive, which LevelMgr::MaySwipe asks for in the tutorial.
 */
#include "screens/level/Tutorial.h"

#include "host/ZRReport.h"
#include "play/Car.h"

namespace Quarvel {
namespace {

/// Each car is known by the z at which it is parked.
constexpr std::pair<float, const char*> controlCarMoveLevel1[] = {
    {37, "right"}, {40, "down"}, {41, "right"}, {38, "up"}};

}  // namespace

void Tutorial::PlanForLevel1(const std::vector<Car*>& cars) {
  ZRReport::EnterNewUserGuide();
  level1CarsQueue.clear();
  for (const auto& [z, direction] : controlCarMoveLevel1) {
    Car* marked = nullptr;
    for (Car* car : cars) {
      // An exact match on the parent's z; of several cars at one z, the last wins.
      if (car->GetNode().Parent()->LocalPosition().z == z) marked = car;
    }
    // A z without a car is left out, which shortens the lesson.
    if (marked) level1CarsQueue.push_back({marked, direction});
  }
  ShowCarArrow();
}

void Tutorial::ChangeCarShowArrow() {
  if (level1CarsQueue.empty()) return;
  level1CarsQueue.pop_front();
  ShowCarArrow();
}

void Tutorial::ShowCarArrow() const {
  if (level1CarsQueue.empty() || !level1CarsQueue.front().car) return;
  const Lesson& lesson = level1CarsQueue.front();
  lesson.car->ShowArrow(lesson.direction);
  lesson.car->courseAlive = true;
}

}  // namespace Quarvel
