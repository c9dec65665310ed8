// Takes a short-lived effect away: `effect.Add<LaterDestroy>().SetLaterTime(2)`.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class LaterDestroy : public Component {
 public:
  /// After `mTime` seconds of game time, calls `callback` and destroys the node.
  void SetLaterTime(float mTime, Action callback = {}) {
    After(mTime, [this, callback = std::move(callback)] {
      if (callback) callback();
      GetNode().Destroy();
    });
  }
};

}  // namespace Quarvel
