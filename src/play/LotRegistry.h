// Where a lot's cars are: still parked, waiting at the edge, or on one side of the ring road. From that follows the
// exit-lane rule. The cars belong to the scene; one that has been destroyed is skipped.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/base/Handle.h"
#include "play/RoadSide.h"

namespace Quarvel {

class Car;

class LotRegistry {
 public:
  virtual ~LotRegistry() = default;

  /// The room that a car on the road needs once it has passed, and while it is still coming.
  static constexpr float carAndCarDis = 4;
  static constexpr float carAndCarBigDis = 8;

  /// Every car that has not left the scene, by id.
  std::vector<Car*> Cars() const;
  /// All that the lot began with; those that have left read as absent.
  const std::vector<Handle<Car>>& CarsById() const { return m_cars; }
  /// Null for a car that has left the scene.
  Car* FindCar(int id) const;

  /// The cars that have not reached the edge and are not being driven out.
  const std::vector<Handle<Car>>& GetInParkCarList() const { return canRemoveList; }
  int GetAllInParkCar() const { return static_cast<int>(canRemoveList.size()); }
  /// With `removeObj`, drives a random parked car out through everything; without, is `OnlyRemoveCar`.
  void RemoveCar(bool removeObj, int id = 0);
  void OnlyRemoveCar(int id);

  /// The side None is ignored, and is always clear.
  void AddQuarvelDic(CarMoveRoadSign side, Car& car);
  void RemoveQuarvelDic(CarMoveRoadSign side, const Car& car);
  /// The exit-lane rule: no car on that side, or on the side that feeds it, is too close.
  bool CheckCanOut(CarMoveRoadSign side, const Car& car) const;
  /// On the ground; heights do not count.
  static float GetPosDis(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

  void ChangeWaitNums(bool add) { isWaitingCar += add ? 1 : -1; }
  int GetWaitNums() const { return isWaitingCar; }

  /// Stops every moving car, and sets those same cars going again.
  void GetAllQuarvelThenStopSave();
  void SetAllSaveStopCarMove();

 protected:
  LotRegistry() = default;
  LotRegistry(const LotRegistry&) = default;
  LotRegistry& operator=(const LotRegistry&) = default;

  /// Forgets the cars of the lot before, and numbers these.
  void SetAllCarId(const std::vector<Car*>& cars);
  /// The last parked car has reached the edge or is being driven out: the lot is as good as empty.
  virtual void OnLotCleared() {}

 private:
  std::vector<Handle<Car>> m_cars;
  std::vector<Handle<Car>> canRemoveList;
  std::vector<Handle<Car>> haveMovedCars;
  std::array<std::map<int, Handle<Car>>, RoadSide::kCount> m_onRoad;
  int isWaitingCar = 0;
};

}  // namespace Quarvel
