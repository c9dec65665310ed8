// A pedestrian, who walks a route to and fro, a waypoint at a time, and waits for any car just ahead.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class PersonPatrol : public Component {
 public:
  /// Has been hit, and cannot be hit again before the revive.
  bool Die = false;

  /// Waypoints in the parent's space. With fewer than two the pedestrian stands still.
  void BeginPatrol(std::vector<Vec3> routine);
  /// Holds only until the next look ahead.
  void SetMove(bool canMove) { stop = !canMove; }
  /// Replaces the visible figure.
  void SetBody(const Ref<Template>& body);

 protected:
  void OnFrame() override;

 private:
  bool HasRoute() const { return patrolRoutine.size() > 1; }
  Vec3 NextWaypoint() const { return patrolRoutine.at(nowIndex + (patrolDir ? 1 : -1)); }
  void TurnAtEnds();
  bool CarAhead(float reach) const;
  Routine Patrol();
  void CutStepShort();
  void StepTo(Vec3 point);

  std::vector<Vec3> patrolRoutine;
  /// Towards higher indices.
  bool patrolDir = true;
  /// The waypoint last set out for.
  int nowIndex = 0;
  bool stop = false;
  RoutineHandle patrolWalk;
};

}  // namespace Quarvel
