// Fills a Scenery with what is played: walls, obstacles, pedestrians, the boxes that steer cars round the ring road,
// and the cars. It sits on the level's root, so whatever it is still waiting for ends with the level.
#pragma once

#include "core/LevelDataSO.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"
#include "play/RoadSide.h"

namespace Quarvel {

class Car;
class Scenery;

class LotBuilder : public Component {
 public:
  LotBuilder(std::shared_ptr<const LevelDataSO> record, Scenery& scenery);

  /// Hands over the cars, in the order of their ids, as soon as the player's car skin is loaded.
  void PlaceCars(std::function<void(const std::vector<Car*>&)> placed);
  void PlaceStreetCoin() const;

  /// Dress the lot in the skin that is selected now.
  void SetAllCar();
  void SetAllPerson();

  std::vector<Node*> People() const { return personParIns->Children(); }
  /// The ground, in x and z, that each wall and obstacle covers.
  const std::vector<Rect>& Hindrances() const { return m_hindrances; }
  /// The ground inside the ring road.
  Rect Area() const;
  /// A point on the middle line of that side's lane.
  Vec3 Lane(CarMoveRoadSign side) const { return goodPos.at(RoadSide::Index(side)); }

 protected:
  void OnCreate() override;

 private:
  void ProduceWalls();
  Routine ProduceObstacles();
  void ProducePeople();
  void ProduceTurns();
  void Dress(Car& car) const;

  std::shared_ptr<const LevelDataSO> m_record;
  Scenery& m_scenery;
  Handle<Node> allCarPar;
  Handle<Node> personParIns;
  std::vector<Ref<Template>> obstacleResArray;
  std::vector<Rect> m_hindrances;
  std::array<Vec3, RoadSide::kCount> goodPos{};
};

}  // namespace Quarvel
