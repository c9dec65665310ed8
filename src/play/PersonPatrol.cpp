/*
 * Walks a pedestrian to and fro along its waypoints, one timed step after another, and looks ahead
 * for cars in each frame. The routine sets the pace and `OnFrame` interrupts it; both move the
 * node through `StepTo`, so a new step replaces the one under way.
 */
#include "play/PersonPatrol.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "play/LotTags.h"

namespace Quarvel {
namespace {

constexpr float patrolMoveRelaxTime = 0.6f;
constexpr float patrolMoveTime = 0.6f;
constexpr float kTurnSeconds = 0.2f;

/// The look ahead starts this far below the pedestrian's middle, and rises as much on its way to the next waypoint.
constexpr float kLookRise = 0.5f;
/// Ever shorter looks, to tell how near a car is.
constexpr std::array kReaches{1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 0.9f};

}  // namespace

void PersonPatrol::BeginPatrol(std::vector<Vec3> routine) {
  patrolRoutine = std::move(routine);
  patrolDir = true;
  nowIndex = 0;
  patrolWalk.Stop();
  if (!HasRoute()) return;
  GetNode().SetLocalRotation(LookRotation(NextWaypoint() - GetNode().LocalPosition()));
  patrolWalk = Start(Patrol());
}

void PersonPatrol::SetBody(const Ref<Template>& body) {
  // Only the children are exchanged. The patrol and its tweens live on the holder, so a new skin
  // does not interrupt the walk.
  GetNode().DestroyChildren();
  Instantiate(body, GetNode());
}

Routine PersonPatrol::Patrol() {
  for (;;) {
    co_await Seconds(patrolMoveRelaxTime);
    if (stop) continue;
    StepTo(NextWaypoint());
    // The index advances as the step begins, not on arrival.
    nowIndex += patrolDir ? 1 : -1;
    TurnAtEnds();
  }
}

void PersonPatrol::TurnAtEnds() {
  // Between the ends the direction stays. With three waypoints the index runs 0, 1, 2, 1, 0.
  if (nowIndex == 0 || nowIndex + 1 == std::ssize(patrolRoutine)) patrolDir = nowIndex == 0;
}

void PersonPatrol::OnFrame() {
  if (!HasRoute()) return;
  const bool blocked = CarAhead(kReaches.front());
  if (blocked && !stop) CutStepShort();
  SetMove(!blocked);
}

bool PersonPatrol::CarAhead(float reach) const {
  const Vec3 way = NextWaypoint() - GetNode().LocalPosition();
  const Ray look{GetNode().Position() - kUp * kLookRise, Normalized(Vec3{way.x, kLookRise, way.z})};
  return Physics::Raycast(look, reach, AllLayer::Car).has_value();
}

void PersonPatrol::CutStepShort() {
  GetNode().StopTweens();
  const auto clear = std::ranges::find_if_not(kReaches, [this](float reach) { return CarAhead(reach); });
  if (clear == kReaches.end()) return;
  // The longest clear look sets how far to go on: clear at 1.2 gives 1.2 - 0.9 = 0.3 of the way,
  // and clear only at 0.9 gives none.
  StepTo(glm::mix(GetNode().LocalPosition(), NextWaypoint(), *clear - kReaches.back()));
}

void PersonPatrol::StepTo(Vec3 point) {
  Node& node = GetNode();
  node.StopTweens();
  node.LocalMoveTo(point, patrolMoveTime).Eased(Ease::Linear);
  const Vec3 way = Normalized(point - node.LocalPosition());
  // A step to the spot where it already stands has no direction, so the pedestrian keeps its
  // facing.
  if (way != Vec3{0}) node.RotateTo(EulerAngles(LookRotation(way)), kTurnSeconds);
}

}  // namespace Quarvel
