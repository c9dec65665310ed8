// Watches a lot's pedestrians as a player would, and judges whether a car can drive without meeting one.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Lookout {
 public:
  /// `routes` are the level's, each a straight line; `people` holds one pedestrian for each.
  Lookout(const Node& people, const std::vector<std::vector<Vec3>>& routes);

  /// Call every frame, to learn which way each is walking.
  void Watch();
  /// For a car that covers `footprint` now and is to drive `way`, both in x and z.
  bool Clear(const Rect& footprint, Vec2 way) const;

 private:
  struct Walker {
    /// The ground that it may be on after that long, whether it walks on or stops on the way.
    Rect Reach(float seconds) const;

    Handle<Node> node;
    Vec2 start{0};
    Vec2 direction{0};
    float length = 0;
    float along = 0;
    bool outward = true;
  };

  std::vector<Walker> m_walkers;
};

}  // namespace Quarvel
