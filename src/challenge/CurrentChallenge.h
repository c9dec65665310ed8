// The challenge being played, which the list leaves with the hub on its way to either challenge scene.
#pragma once

#include "host/DontDestroy.h"
#include "host/ZRParam.h"

namespace Quarvel {

/// 0 before the first.
inline int CurrentChallengeId() { return DontDestroy::Instance->challengeLevelAndType; }

/// Its row of the catalogue. Throws when there is none.
inline const SimpleChallengeData& CurrentChallenge() {
  return DataMgr::Instance->GetChallengeDataById(CurrentChallengeId());
}

/// A video request made from it.
inline ZRParam ChallengeVideo(const char* reason) { return {reason, CurrentChallengeId(), kChallengeMode}; }

}  // namespace Quarvel
