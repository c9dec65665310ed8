/*
 * Opens a cover and, half a second after the cover's first frame, runs the action stored in it,
 * which changes to the main scene.
 */
#include "challenge/ChallengeLoadingPanel.h"

#include "core/Core.h"

namespace Quarvel {

void ChallengeLoadingPanel::LeaveForMainScene(UIType layer) {
  UIMgr::Current().Open<ChallengeLoadingPanel>("ChallengeLoadingPanel", layer, [](ChallengeLoadingPanel& cover) {
    cover.ac = [] { SceneMgr::Instance->ToMainScene(MyPlatformUtils::TriggerGC); };
  });
}

void ChallengeLoadingPanel::OnFirstFrame() {
  Time::SetScale(1);
  After(baseTime, [this] {
    if (ac) ac();
  });
}

}  // namespace Quarvel
