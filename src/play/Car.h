// One car of a 3D lot (see docs/play.md). Its node is the collider, which only ever slides on the ground and turns
// about the vertical; whatever steers, rocks or somersaults is the body that the player sees. Its head is its -x.
//
// Car.cpp drives it, CarContacts.cpp bumps it, CarRoad.cpp takes it round the ring, CarAccident.cpp hits pedestrians.
#pragma once

#include <set>

#include "engine/scene/Node.h"
#include "play/Footprint.h"
#include "play/RoadSide.h"
#include "save/CarTempData.h"

namespace Quarvel {

class CarSway;
class Lot;
class PersonPatrol;

/// On the lot; stopped at its edge, waiting for the road; on the ring road.
enum class CarParkState { InPark, OutPark, FullOutPark };
/// The road's boxes: the lot's edge, the middle of a lane, and the three corners.
enum class TurnType { In, Out, UpRight, RightDown, DownLeft };

class Car : public Component {
 public:
  /// Its holder's place among the children of "CarPar".
  int id = 0;
  MoveType canMove = MoveType::Horizontal;
  CarScale carScale = CarScale::Big;
  CarParkState parkState = CarParkState::InPark;
  CarMoveRoadSign roadSign = CarMoveRoadSign::None;

  bool isMove = false;
  /// Head first.
  bool moveFront = true;
  Vec3 lastStopPos{0};
  /// Passes through everything on its way out.
  bool invincible = false;
  /// Waits: at the edge for the road, or behind a car that waits.
  bool crowed = false;
  /// Is rocking from a bump.
  bool isInline = false;
  /// The tutorial lets it be swiped.
  bool courseAlive = false;
  bool isPlayParticle = false;

  Vec3 Position() const { return GetNode().Position(); }
  /// The rectangle in x and z that it covers while it is in the lot.
  Rect Ground() const { return {OnGround(Position()) - m_reach, OnGround(Position()) + m_reach}; }
  /// The unit vector along which it drives.
  Vec3 Heading() const { return GetNode().Right() * (moveFront ? -1.0f : 1.0f); }
  /// Is driving, or will drive on by itself.
  bool UnderWay() const { return isMove || crowed; }
  bool BackingOff() const { return m_backOff.Running(); }
  /// Has hit a pedestrian and not been revived.
  bool Crashed() const;
  /// The parent of the skin's body.
  Node& RealCar() const { return *m_realCar; }

  /// The player's move, which spends a step. Refused while it drives, waits, has crashed or is off the lot.
  void ToMove(bool front);
  /// Stopping records the place.
  void SetMove(bool mMove);
  /// Drives out head first.
  void SetInvincible();
  /// Leaves the scene.
  void CarDie();

  /// "Crash2", "WaitCar0", "Win4" and so on, over this car.
  void ShowExpress(std::string_view expressName) const;
  /// "up", "down", "left" or "right".
  void ShowArrow(std::string type);
  void RemoveArrow();
  /// Starts the trail of the selected skin, in place of any other.
  void PlayParticle();

  // For the road's boxes.

  /// The side of the box that it touched last, from which a bump may put it straight onto the road.
  CarMoveRoadSign should30 = CarMoveRoadSign::None;
  /// The kinds of box that have turned it.
  std::set<TurnType> turnSets;
  /// Came onto the road by a side exit, so that only corners turn it.
  bool noTurn = false;

  /// Stops at the edge, and starts to turn onto that side as soon as it is clear.
  void ReachEdge(CarMoveRoadSign side);
  /// Completes that turn; `lane` is a point on the lane's middle line.
  void ReachLane(Vec3 lane);
  void TurnCorner(CarMoveRoadSign onto, Vec3 lane);

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { m_reach = Footprint(GetNode()).Size() / 2.0f; }
  void OnFirstFrame() override { lastStopPos = Position(); }
  void OnStep() override;
  void OnContact(BoxCollider& other) override;
  void OnContactStay(BoxCollider& other) override;
  void OnDestroy() override;

 private:
  static Lot& GetLot();
  Vec3 Velocity() const;
  void Drive();
  /// Jumps the collider and turns it clockwise; the body follows smoothly.
  void Snap(Vec3 position, float degrees = 0);
  Routine PollExit();

  void HitHindrance(Node& hindrance);
  void HitCar(Car& other);
  Vec3 MeetingPlace(const Car& hitter) const;
  void Recoil();
  void PlayCrashSound() const;
  void BackOff(Vec3 from, float gap, bool fromWall);
  void SlideTowards(float coordinate);
  float RoomToSlide(bool increasing) const;
  void EndBackOff();
  Routine WaitAWhile(Handle<Car> ahead);
  void CheckAndLetOtherInline(Car& other) const;
  Routine ReceiveInline(bool forward, bool sameMoveType);

  bool HeadPointsOut(CarMoveRoadSign side) const;
  Routine CheckThenMove(CarMoveRoadSign side);
  Routine SideExit();
  void NameSignRoad(CarMoveRoadSign side);

  Routine HitPerson(Handle<PersonPatrol> person);
  Routine Roll(Vec3 person);
  Routine Revive(Handle<PersonPatrol> person);

  Handle<Body> rb;
  Handle<CarSway> m_sway;
  Handle<Node> m_realCar;
  Handle<Node> particlePar;
  Handle<Node> ap;
  /// Keeps taps from the display during the somersault.
  Handle<Node> m_cover;

  /// From its centre to its sides, in x and z.
  Vec2 m_reach{0};
  /// Units a second, on the lot and off it.
  float inSpeed = 15;
  float speed = 21;
  /// Until the player has moved it, contacts only stop it.
  bool firstMove = true;
  /// Leaves the lot tail first.
  bool reverse = false;
  /// The car that it waits behind.
  int crowedId = -1;
  RoutineHandle crowedCor;
  RoutineHandle m_rocking;
  RoutineHandle m_exitPoll;

  Tween m_backOff;
  Vec3 m_backOffTarget{0};
  /// What it is backing off from: a car on the other axis, a wall.
  bool colSide = false;
  bool m_fromWall = false;
};

}  // namespace Quarvel
