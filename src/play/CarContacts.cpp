// What a car does when it touches a wall, an obstacle or another car.
#include "core/Core.h"
#include "play/Car.h"
#include "play/Express.h"
#include "play/Footprint.h"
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
  } else if (touched.tag == AllTag::Car && Solid(touched.Require<Car>())) {
    if (isMove) {
      HitCar(touched.Require<Car>());
    } else if (BackingOff()) {
      SlideTo(m_backOffTarget);
    }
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
  if (!BackingOff()) PlayCrashSound();
  isMove = false;
  if (firstMove) return;
  Wall* wall = hindrance.Get<Wall>();
  if (wall) wall->LeanAwayFrom(Position());
  BackOff(hindrance.Position(), (wall ? kWallGaps : kObstacleGaps)[SizeOf(*this)], wall);
}

void Car::HitCar(Car& other) {
  SetMove(false);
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

  // A car that is backing towards this one is met where it will stand.
  const bool nearing = glm::distance(other.RestPosition(), Position()) < glm::distance(other.Position(), Position());
  colSide = !sameAxis;
  BackOff(nearing ? other.RestPosition() : other.Position(),
          (sameAxis ? kSameAxisGaps[SizeOf(other)] : kCrossCarGaps)[SizeOf(*this)], false);
}

void Car::PlayCrashSound() const {
  const Handle<LotDisplay> display = LotDisplay::Current();
  if (!display || display->CrashesAreHeard()) SoundMgr::Instance->PlayThrustCar();
}

void Car::BackOff(Vec3 from, float gap, bool fromWall) {
  const int axis = AxisOf(*this);
  Vec3 target = Position();
  target[axis] = from[axis] + (from[axis] > target[axis] ? -gap : gap);
  m_fromWall = fromWall;
  SlideTo(target);
}

void Car::SlideTo(Vec3 wanted) {
  const Vec3 target = NearestFreePlace(wanted);
  if (BackingOff() && target == m_backOffTarget) return;
  m_backOff.Stop();
  m_backOffTarget = target;
  m_backOff = GetNode().MoveTo(target, kBackOffSeconds).Then([this] { EndBackOff(); });
}

// The gaps know only of the one thing that was hit. This keeps the car off all else in its lane, and on the lot.
Vec3 Car::NearestFreePlace(Vec3 wanted) const {
  const int along = AxisOf(*this) / 2;
  const int across = 1 - along;
  const Rect own = Footprint(GetNode());
  const Rect area = GetLot().Builder().Area();
  float low = std::min(area.min[along], own.min[along]);
  float high = std::max(area.max[along], own.max[along]);
  const auto avoid = [&](const Rect& other) {
    if (other.max[across] <= own.min[across] || other.min[across] >= own.max[across]) return;
    if (other.Center()[along] > own.Center()[along]) {
      high = std::min(high, other.min[along] - kClearance);
    } else {
      low = std::max(low, other.max[along] + kClearance);
    }
  };
  std::ranges::for_each(GetLot().Builder().Hindrances(), avoid);
  for (const Car* car : GetLot().Cars()) {
    // One that drives in the same lane is either leaving it, or about to bounce off.
    const bool passing = car->isMove && car->canMove == canMove;
    if (car != this && Solid(*car) && !passing) avoid(Footprint(car->GetNode(), car->RestPosition()));
  }

  const float half = own.Size()[along] / 2;
  float& coordinate = wanted[AxisOf(*this)];
  coordinate = high - low < 2 * half ? (low + high) / 2 : std::clamp(coordinate, low + half, high - half);
  return wanted;
}

void Car::EndBackOff() {
  lastStopPos = m_backOffTarget;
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
