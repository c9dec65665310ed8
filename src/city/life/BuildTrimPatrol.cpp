/*
 * Steps a person along patrolRoutine in an endless routine, with nowIndex as the point last headed
 * for and patrolDir as the way to the next.
 */
#include "city/life/BuildTrimPatrol.h"

namespace Quarvel {
namespace {

/// Seconds before the first step, and of each step.
constexpr float patrolMoveRelaxTime = 0.6f;
constexpr float patrolMoveTime = 0.6f;

}  // namespace

void BuildTrimPatrol::BeginPatrol(CityPath routine) {
  // The old walk reads the path and index that are replaced below, so it has to stop first.
  patrolWalk.Stop();
  patrolRoutine = std::move(routine);
  patrolDir = true;
  nowIndex = 0;
  if (patrolRoutine.size() > 1) patrolWalk = Start(Walk());
}

Routine BuildTrimPatrol::Walk() {
  Node& person = GetNode();
  co_await Seconds(patrolMoveRelaxTime);
  while (true) {
    const Vec3 next = patrolRoutine[patrolDir ? ++nowIndex : --nowIndex];
    person.LookAt(person.Parent()->ToWorld(next));
    co_await person.LocalMoveTo(next, patrolMoveTime).Eased(Ease::Linear);
    CheckCanMove();
  }
}

void BuildTrimPatrol::CheckCanMove() {
  // Turning at the ends keeps the next index in range: three points are visited as 1, 2, 1, 0, 1.
  if (nowIndex == (patrolDir ? patrolRoutine.size() - 1 : 0)) patrolDir = !patrolDir;
}

}  // namespace Quarvel
