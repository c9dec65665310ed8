#include "challenge/Components.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "challenge/ChallengeWinPanel.h"
#include "challenge/hrd/HrdWinLayer2.h"
#include "challenge/list/ChallengeItem.h"
#include "challenge/list/ChallengePanel.h"
#include "challenge/list/TZSCellScript.h"
#include "challenge/list/TZSScrollView.h"
#include "challenge/lot/ChallengeApp.h"
#include "challenge/lot/ChallengeFailPanel.h"
#include "challenge/lot/ChallengeMainPanel.h"
#include "engine/scene/Instantiate.h"

namespace Quarvel {

void RegisterChallengeComponents(ComponentRegistry& registry) {
  registry.Add<ChallengeLoadingPanel>("ChallengeLoadingPanel");
  registry.Add<ChallengeWinPanel>("ChallengeWinPanel");

  // The list.
  registry.Add<ChallengeItem>("ChallengeItem");
  registry.Add<ChallengePanel>("ChallengePanel");
  registry.Add<TZSCellScript>("TZSCellScript");
  registry.Add<TZSScrollView>("TZSScrollView");

  // The lot.
  registry.Add<ChallengeApp>("ChallengeApp");
  registry.Add<ChallengeFailPanel>("ChallengeFailPanel");
  registry.Add<ChallengeMainPanel>("ChallengeMainPanel");

  // The grid puzzle.
  registry.Add<Hrd::HrdWinLayer2>("HrdWinLayer2");
}

}  // namespace Quarvel
