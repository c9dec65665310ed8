#include "play/TurnCar.h"

#include "engine/physics/Physics.h"
#include "play/LotTags.h"

namespace Quarvel {
namespace {

constexpr int kSlerpParts = 3;
/// Between driving along an edge (0) and straight across it (1).
constexpr float kOutwards = 0.5f;

Car* CarOf(const BoxCollider& part) {
  const Node& node = part.GetNode();
  Car* car = node.tag == AllTag::Player ? node.Parent()->Get<Car>() : nullptr;
  return car && !car->Crashed() ? car : nullptr;
}

}  // namespace

void TurnCar::OnContact(BoxCollider& other) {
  if (Car* car = CarOf(other)) car->should30 = m_side;
}

void TurnCar::OnContactStay(BoxCollider& other) {
  Car* car = CarOf(other);
  if (!car || !car->isMove || !Concerns(*car) || !car->turnSets.insert(type).second) return;
  if (type == TurnType::In) {
    car->ReachEdge(m_side);
  } else if (type == TurnType::Out) {
    car->ReachLane(GetNode().Position());
  } else {
    car->TurnCorner(RoadSide::Next(m_side), GetNode().Position());
  }
}

// A car that only brushes a box, on its way into the lot or along another side, would be turned off the road.
bool TurnCar::Concerns(const Car& car) const {
  switch (type) {
    case TurnType::In:
      return !car.noTurn && glm::dot(car.Heading(), RoadSide::Outward(m_side)) > kOutwards;
    case TurnType::Out:
      return !car.noTurn && car.roadSign == m_side;
    default:
      return car.roadSign == m_side && (car.noTurn || car.turnSets.contains(TurnType::Out));
  }
}

Routine TurnCar::RotateSlerp(Handle<Node> tra, float target) {
  for (int part = 0; part < kSlerpParts && tra; ++part) {
    tra->Rotate(kUp * (target / kSlerpParts));
    co_await NextFrame();
  }
}

}  // namespace Quarvel
