// Walks a person to and fro along a path, a step at a time.
#pragma once

#include "city/CityRoutes.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class BuildTrimPatrol : public Component {
 public:
  /// The person stands on the first point. A path of fewer than two leaves it there.
  void BeginPatrol(CityPath routine);

 protected:
  void OnDisable() override { patrolWalk.Stop(); }

 private:
  Routine Walk();
  void CheckCanMove();

  CityPath patrolRoutine;
  /// Towards the path's end.
  bool patrolDir = true;
  std::size_t nowIndex = 0;
  RoutineHandle patrolWalk;
};

}  // namespace Quarvel
