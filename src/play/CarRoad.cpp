// How a car gets onto the ring road and round it.
#include "core/Core.h"
#include "play/Car.h"
#include "play/Express.h"
#include "play/Lot.h"
#include "play/LotBuilder.h"

namespace Quarvel {
namespace {

// A car that leaves head first turns a quarter clockwise in two goes. One that leaves tail first swings the other way,
// as when reversing out of a bay, and then drives on head first.
constexpr float kEdgeTurn = 15;
constexpr float kLaneTurn = 75;
constexpr float kCornerTurn = 90;

constexpr float kRoadPollInterval = 0.02f;
constexpr float kSideExitSeconds = 0.2f;

}  // namespace

bool Car::HeadPointsOut(CarMoveRoadSign side) const {
  return glm::dot(-GetNode().Right(), RoadSide::Outward(side)) > 0;
}

void Car::ReachEdge(CarMoveRoadSign side) {
  parkState = CarParkState::OutPark;
  SetMove(false);
  crowed = true;
  reverse = !HeadPointsOut(side);
  GetLot().ChangeWaitNums(true);
  GetLot().OnlyRemoveCar(id);
  Start(CheckThenMove(side));
}

Routine Car::CheckThenMove(CarMoveRoadSign side) {
  if (isInline || !GetLot().CheckCanOut(side, *this)) {
    ShowExpress(Express::Any(Express::kWaitCar));
    SoundMgr::Instance->PlayTrafficJam();
    while (!isInline && !GetLot().CheckCanOut(side, *this)) co_await Seconds(kRoadPollInterval);
  }
  GetLot().ChangeWaitNums(false);
  crowed = false;
  parkState = CarParkState::FullOutPark;
  Snap(Position(), reverse ? -kEdgeTurn : kEdgeTurn);
  PlayParticle();
  NameSignRoad(side);
  Drive();
  SoundMgr::Instance->Vibrate(true);
  SoundMgr::Instance->PlayCar();
}

void Car::ReachLane(Vec3 lane) {
  GetLot().OnCarReachedLane(*this);
  moveFront = true;
  Snap(RoadSide::OntoLane(roadSign, Position(), lane), reverse ? -kLaneTurn : kLaneTurn);
}

void Car::TurnCorner(CarMoveRoadSign onto, Vec3 lane) {
  Snap(RoadSide::OntoLane(onto, Position(), lane), kCornerTurn);
  NameSignRoad(onto);
}

// Whichever way it stood and drove, it joins the traffic head first.
Routine Car::SideExit() {
  const CarMoveRoadSign side = should30;
  parkState = CarParkState::FullOutPark;
  noTurn = courseAlive = moveFront = true;
  crowedCor.Stop();
  crowed = false;
  GetLot().OnlyRemoveCar(id);

  const Vec3 traffic = RoadSide::Traffic(side);
  const float turn = std::atan2(glm::cross(Heading(), traffic).y, glm::dot(Heading(), traffic));
  Snap(RoadSide::OntoLane(side, Position(), GetLot().Builder().Lane(side)), glm::degrees(turn));
  co_await Seconds(kSideExitSeconds);
  Drive();
  PlayParticle();
  NameSignRoad(side);
}

void Car::NameSignRoad(CarMoveRoadSign side) {
  GetLot().RemoveQuarvelDic(std::exchange(roadSign, side), *this);
  GetLot().AddQuarvelDic(side, *this);
}

}  // namespace Quarvel
