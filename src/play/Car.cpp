/*
 * Drives the car and takes it out of the lot. `ToMove`, `SetMove` and `SetInvincible` only set the
 * state; `OnStep` turns it into the body's velocity at each step. `Drive` also starts the poll
 * that removes the car once it has left the scenery's bounds.
 */
#include "play/Car.h"

#include "core/Core.h"
#include "play/ArrowPop.h"
#include "play/CarSway.h"
#include "play/Express.h"
#include "play/Lot.h"
#include "play/LotDisplay.h"
#include "play/Scenery.h"

namespace Quarvel {
namespace {

constexpr float kExitPollInterval = 0.3f;

// `bounds` holds least x, greatest x, least z, greatest z; a point on the border is still inside.
bool Outside(Vec3 point, Vec4 bounds) {
  return point.x < bounds.x || point.x > bounds.y || point.z < bounds.z || point.z > bounds.w;
}

}  // namespace

void Car::Bind(Fields& fields) {
  fields("canMove", canMove, {"Horizontal", "Vertical"});
  fields("carScale", carScale, {"Big", "Mid", "Small"});
  fields("inSpeed", inSpeed);
  fields("speed", speed);
  fields("Sway", m_sway);
  fields("RealCar", m_realCar);
  fields("ParticlePar", particlePar);
  rb = GetNode().Require<Body>();
}

void Car::OnDestroy() {
  RemoveArrow();
  if (m_cover) m_cover->Destroy();
}

Lot& Car::GetLot() { return *Lot::Current(); }

// The kinematic flag is the only record of a crash, so setting it for another purpose would block
// `ToMove`.
bool Car::Crashed() const { return rb->kinematic; }

Vec3 Car::Velocity() const {
  return isMove ? Heading() * (parkState == CarParkState::InPark ? inSpeed : speed) : Vec3{0};
}

void Car::OnStep() { rb->velocity = Velocity(); }

void Car::ToMove(bool front) {
  if (UnderWay() || parkState != CarParkState::InPark || Crashed()) return;
  // Comes after the refusals, so a refused swipe costs no step.
  if (const Handle<LotDisplay> display = LotDisplay::Current()) display->DecreaseWalk();
  firstMove = false;
  moveFront = front;
  Drive();
}

void Car::SetMove(bool mMove) {
  if (mMove) return Drive();
  // The exit poll runs on, but lets no stopped car go.
  lastStopPos = Position();
  isMove = false;
}

void Car::SetInvincible() {
  crowedCor.Stop();
  crowed = false;
  invincible = true;
  moveFront = true;
  Drive();
}

void Car::Drive() {
  // A back-off that went on would pull against the drive.
  if (BackingOff()) {
    m_backOff.Stop();
    colSide = false;
    EndBackOff();
  }
  isMove = true;
  // `Drive` may come again while the poll runs, as after a stop.
  if (!m_exitPoll.Running()) m_exitPoll = Start(PollExit());
}

void Car::Snap(Vec3 position, float degrees) {
  const Vec3 jump = position - Position();
  GetNode().SetPosition(position);
  GetNode().Rotate(kUp * degrees);
  // `Velocity()` already follows the new heading, while the body keeps the old velocity until the
  // next step; the difference is the jolt to absorb.
  m_sway->Absorb(jump, degrees, isMove ? Velocity() - rb->velocity : Vec3{0});
}

Routine Car::PollExit() {
  // Waits before it looks, so at speed 21 a car may be about 6 units past the border when it goes.
  do {
    co_await Seconds(kExitPollInterval);
  } while (!isMove || !Outside(Position(), GetLot().GetScenery().GetOutValue()));
  CarDie();
  // Counts after the car has been taken off the lot; `GetLot` is static and needs nothing of the
  // destroyed node.
  GetLot().DecreaseAndCheckCarNums();
}

void Car::CarDie() {
  GetLot().RemoveQuarvelDic(roadSign, *this);
  GetLot().OnlyRemoveCar(id);
  GetLot().OnCarGone(*this);
  GetNode().Destroy();
}

void Car::ShowExpress(std::string_view expressName) const { Express::Show(expressName, *m_realCar); }

void Car::ShowArrow(std::string type) {
  UIMgr::Current().AsyncLoadUIPopRes("ArrowPop", UIType::Panel, *this, [this, type = std::move(type)](Node& arrow) {
    // Done on arrival, so that of two overlapping loads only the later arrow stays.
    RemoveArrow();
    ap = arrow;
    arrow.Require<ArrowPop>().StartMove(type, GetNode());
  });
}

void Car::RemoveArrow() {
  if (ap) ap->Destroy();
}

void Car::PlayParticle() {
  isPlayParticle = true;
  // The index counts from 0 and the effects from 1: index 0 loads "PackEffect1".
  const std::string key = fmt::format("PackEffect{}", DataMgr::Instance->ParticleIndex() + 1);
  ResMgr::AsyncLoad(key, *this, [this](const Ref<Template>& trail) {
    particlePar->DestroyChildren();
    Instantiate(trail, *particlePar);
  });
}

}  // namespace Quarvel
