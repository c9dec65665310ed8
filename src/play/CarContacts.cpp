// What a car does when it touches a wall, an obstacle or another car.
#include "core/Core.h"
#include "play/Car.h"
#include "play/Express.h"
#include "play/Lot.h"
#include "play/LotBuilder.h"
#include "play/LotDisplay.h"
#include "play/LotTags.h"
#include "play/PersonPatrol.h"
#include "play/Wall.h"

namespace Quarvel {
namespace {

/// From centre to centre, for a big, a mid and a small car.
using Gaps = std::array<float, 3>;
constexpr Gaps kWallGaps{3.0f, 2.2f, 1.8f};
constexpr Gaps kObstacleGaps{3.15f, 2.4f, 1.8f};
constexpr Gaps kCrossCarGaps{3.5f, 3.0f, 2.4f};
/// By the size of the car that was hit.
constexpr std::array<Gaps, 3> kSameAxisGaps{{{5.15f, 4.5f, 4.0f}, {4.5f, 4.0f, 3.4f}, {4.0f, 3.4f, 2.8f}}};

constexpr float kBackOffSeconds = 0.4f;
/// What a back-off leaves free where its gap does not fit.
constexpr float kClearance = 0.05f;
constexpr float kCrowdInterval = 0.1f;
constexpr float kRockDegrees = 10;
constexpr float kRockSeconds = 0.2f;

int SizeOf(const Car& car) { return static_cast<int>(car.carScale); }

/// The component of a Vec3 along which the car slides.
int AxisOf(const Car& car) { return car.canMove == MoveType::Horizontal ? 0 : 2; }

/// Others drive through a car that is on the road or being driven out.
bool Solid(const Car& car) { return !car.invincible && car.parkState != CarParkState::FullOutPark; }

}  // namespace

void Car::OnContact(BoxCollider& other) {
  if (invincible || Crashed() || parkState != CarParkState::InPark) return;
  Node& touched = other.GetNode();
  if (touched.tag == AllTag::Person) {
    PersonPatrol& person = touched.Require<PersonPatrol>();
    if (isMove && !person.Die) Start(HitPerson(person));
  } else if (touched.layer == AllLayer::Hinder) {
    HitHindrance(touched);
  } else if (isMove && touched.tag == AllTag::Car && Solid(touched.Require<Car>())) {
    HitCar(touched.Require<Car>());
  }
}

// A car that sets off while it still touches what lies ahead gets no new contact, and would drive through it.
void Car::OnContactStay(BoxCollider& other) {
  const Node& touched = other.GetNode();
  if (isMove && touched.tag != AllTag::Person && glm::dot(touched.Position() - Position(), Heading()) > 0) {
    OnContact(other);
  }
}

void Car::HitHindrance(Node& hindrance) {
  PlayCrashSound();
  Recoil();
  if (firstMove) return;
  Wall* wall = hindrance.Get<Wall>();
  if (wall) wall->LeanAwayFrom(Position());
  BackOff(hindrance.Position(), (wall ? kWallGaps : kObstacleGaps)[SizeOf(*this)], wall);
}

void Car::HitCar(Car& other) {
  const Vec3 met = other.MeetingPlace(*this);
  Recoil();
  const bool sameAxis = other.canMove == canMove;
  if (other.crowed && sameAxis && other.crowedId != id) {
    crowed = true;
    crowedId = other.id;
    crowedCor.Stop();
    crowedCor = Start(WaitAWhile(other));
  }
  PlayCrashSound();
  other.ShowExpress(Express::Any(Express::kCrash));
  if (other.parkState == CarParkState::InPark && !crowed) CheckAndLetOtherInline(other);
  colSide = !sameAxis;
  BackOff(met, (sameAxis ? kSameAxisGaps[SizeOf(other)] : kCrossCarGaps)[SizeOf(*this)], false);
}

// A car that is backing towards the one that hits it is met where it will stand.
Vec3 Car::MeetingPlace(const Car& hitter) const {
  const bool nearing = BackingOff() && glm::dot(m_backOffTarget - Position(), hitter.Position() - Position()) > 0;
  return nearing ? m_backOffTarget : Position();
}

// The step that made the contact is taken back at once, before another car can close the way back.
void Car::Recoil() {
  if (!std::exchange(isMove, false)) return;
  Snap(Position() - rb->StepMove());
  lastStopPos = Position();
}

void Car::PlayCrashSound() const {
  const Handle<LotDisplay> display = LotDisplay::Current();
  if (!display || display->CrashesAreHeard()) SoundMgr::Instance->PlayThrustCar();
}

void Car::BackOff(Vec3 from, float gap, bool fromWall) {
  const int axis = AxisOf(*this);
  m_backOffTarget = Position();
  m_backOffTarget[axis] = from[axis] + (from[axis] > Position()[axis] ? -gap : gap);
  m_fromWall = fromWall;
  m_backOff.Stop();
  m_backOff = TweenValue(*this, Position()[axis], m_backOffTarget[axis], kBackOffSeconds, [this](float coordinate) {
                SlideTowards(coordinate);
              }).Then([this] { EndBackOff(); });
}

// The gaps know only of the one thing that was hit. This stops the car short of all else, and keeps it on the lot.
void Car::SlideTowards(float coordinate) {
  Vec3 position = Position();
  const float wanted = coordinate - position[AxisOf(*this)];
  const float room = RoomToSlide(wanted > 0);
  position[AxisOf(*this)] = std::abs(wanted) <= room ? coordinate : coordinate - wanted + std::copysign(room, wanted);
  GetNode().SetPosition(position);
}

float Car::RoomToSlide(bool increasing) const {
  const int along = canMove == MoveType::Horizontal ? 0 : 1;
  const int across = 1 - along;
  const Rect own = Ground();
  const Rect area = GetLot().Builder().Area();
  float room = increasing ? area.max[along] - own.max[along] : own.min[along] - area.min[along];
  const auto stopBefore = [&](const Rect& other) {
    if (other.max[across] <= own.min[across] || other.min[across] >= own.max[across]) return;
    if ((other.Center()[along] > own.Center()[along]) != increasing) return;
    const float gap = increasing ? other.min[along] - own.max[along] : own.min[along] - other.max[along];
    room = std::min(room, gap - kClearance);
  };
  std::ranges::for_each(GetLot().Builder().Hindrances(), stopBefore);
  for (const Handle<Car>& car : GetLot().CarsById()) {
    if (car && car.Get() != this && Solid(*car)) stopBefore(car->Ground());
  }
  return std::max(room, 0.0f);
}

void Car::EndBackOff() {
  lastStopPos = Position();
  if (std::exchange(colSide, false) && should30 != CarMoveRoadSign::None) {
    Start(SideExit());
  } else if (m_fromWall) {
    should30 = CarMoveRoadSign::None;
  }
}

Routine Car::WaitAWhile(Handle<Car> ahead) {
  // While a pedestrian lies hit, nothing on the lot sets off.
  while ((ahead && ahead->crowed) || !SceneRoot::Current()->canToMove) co_await Seconds(kCrowdInterval);
  crowed = false;
  crowedId = -1;
  Drive();
}

void Car::CheckAndLetOtherInline(Car& other) const {
  const float beyond = (Position() - other.Position())[AxisOf(*this)];
  if (beyond == 0) return;
  const bool same = other.canMove == canMove;
  const bool forward = canMove == MoveType::Horizontal && same ? beyond > 0 : beyond < 0;
  other.m_rocking.Stop();
  other.m_rocking = other.Start(other.ReceiveInline(forward, same));
}

Routine Car::ReceiveInline(bool forward, bool sameMoveType) {
  if (Crashed()) co_return;
  isInline = true;
  const Vec3 tilt = (sameMoveType ? kForward : kRight) * (forward ? kRockDegrees : -kRockDegrees);
  m_realCar->StopTweens();
  co_await m_realCar->RotateTo(tilt, kRockSeconds);
  if (!Crashed()) co_await m_realCar->RotateTo(Vec3{0}, kRockSeconds);
  isInline = false;
}

}  // namespace Quarvel
