#include "challenge/Components.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "challenge/ChallengeWinPanel.h"
#include "challenge/hrd/HrdWinLayer2.h"
#include "engine/scene/Instantiate.h"

namespace Quarvel {

void RegisterChallengeComponents(ComponentRegistry& registry) {
  registry.Add<ChallengeLoadingPanel>("ChallengeLoadingPanel");
  registry.Add<ChallengeWinPanel>("ChallengeWinPanel");

  // The grid puzzle.
  registry.Add<Hrd::HrdWinLayer2>("HrdWinLayer2");
}

}  // namespace Quarvel
