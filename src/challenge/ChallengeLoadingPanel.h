// The short cover behind which both challenge scenes are left. It never closes itself: the scene change removes it.
#pragma once

#include "core/UIMgr.h"

namespace Quarvel {

class ChallengeLoadingPanel : public Component {
 public:
  static constexpr float baseTime = 0.5f;

  /// Opens the cover, then changes to the main scene.
  static void LeaveForMainScene(UIType layer);

  /// Runs `baseTime` seconds after the first frame.
  Action ac;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Quarvel
