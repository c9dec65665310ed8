/*
 * Tracks cars through handles in several lists at once: all by id, the parked ones, those per road
 * side and those halted for a pause. `SetAllCarId` must run first, since lookups and removals go
 * by the ids it gives.
 */
#include "play/LotRegistry.h"

#include "engine/Runtime.h"
#include "play/Car.h"

namespace Quarvel {

void LotRegistry::SetAllCarId(const std::vector<Car*>& cars) {
  *this = LotRegistry();
  // An id is the car's index in `m_cars`, which `FindCar` relies on. That list is therefore never
  // shortened.
  for (Car* car : cars) {
    car->id = static_cast<int>(m_cars.size());
    m_cars.emplace_back(car);
  }
  canRemoveList = m_cars;
}

std::vector<Car*> LotRegistry::Cars() const {
  std::vector<Car*> cars;
  for (const Handle<Car>& car : m_cars) {
    if (car) cars.push_back(car.Get());
  }
  return cars;
}

Car* LotRegistry::FindCar(int id) const { return id >= 0 && id < std::ssize(m_cars) ? m_cars[id].Get() : nullptr; }

void LotRegistry::RemoveCar(bool removeObj, int id) {
  if (!removeObj) return OnlyRemoveCar(id);
  if (canRemoveList.empty()) return;
  Car& car = *Rng().Pick(canRemoveList);
  // Taken off the parked list before it drives, so a clearing of the lot is reported first.
  OnlyRemoveCar(car.id);
  car.SetInvincible();
}

void LotRegistry::OnlyRemoveCar(int id) {
  // Remembered so that a removal from an already empty list does not report the lot cleared again.
  const bool parked = !canRemoveList.empty();
  std::erase_if(canRemoveList, [id](const Handle<Car>& car) { return !car || car->id == id; });
  if (parked && canRemoveList.empty()) OnLotCleared();
}

void LotRegistry::AddQuarvelDic(CarMoveRoadSign side, Car& car) {
  if (side != CarMoveRoadSign::None) m_onRoad[RoadSide::Index(side)][car.id] = car;
}

void LotRegistry::RemoveQuarvelDic(CarMoveRoadSign side, const Car& car) {
  if (side != CarMoveRoadSign::None) m_onRoad[RoadSide::Index(side)].erase(car.id);
}

bool LotRegistry::CheckCanOut(CarMoveRoadSign side, const Car& car) const {
  if (side == CarMoveRoadSign::None) return true;
  const Vec3 here = car.Position();
  const auto clear = [&](int index, auto roomFor) {
    return std::ranges::none_of(m_onRoad[index], [&](const auto& entry) {
      const Car* other = entry.second.Get();
      return other && GetPosDis(other->Position(), here) <= roomFor(other->Position());
    });
  };

  // Sides are indexed in driving order, so `index - 1` feeds this one; Top has no feeder. On the
  // car's own side, another car 6 away blocks it while still coming (6 <= 8), but not once past (6
  // > 4).
  const int index = RoadSide::Index(side);
  if (side == CarMoveRoadSign::Top) return clear(index, [](Vec3) { return carAndCarDis; });
  const auto byDirection = [&](Vec3 there) {
    const bool coming = glm::dot(there - here, RoadSide::Traffic(side)) < 0;
    return coming ? carAndCarBigDis : carAndCarDis;
  };
  return clear(index - 1, [](Vec3) { return carAndCarBigDis; }) && clear(index, byDirection);
}

void LotRegistry::GetAllQuarvelThenStopSave() {
  haveMovedCars.clear();
  for (Car* car : Cars()) {
    if (!car->isMove) continue;
    haveMovedCars.emplace_back(car);
    car->SetMove(false);
  }
}

void LotRegistry::SetAllSaveStopCarMove() {
  for (const Handle<Car>& car : haveMovedCars) {
    if (!car) continue;
    car->GetNode().SetPosition(car->lastStopPos);
    car->SetMove(true);
  }
}

}  // namespace Quarvel
