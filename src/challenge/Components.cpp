/*
 * Registers the component types of the challenges under the names that templates write. The
 * entries fall into shared panels, the list, the lot and the grid puzzle, and each string repeats
 * its type's name without the namespace.
 */
#include "challenge/Components.h"

#include "challenge/ChallengeLoadingPanel.h"
#include "challenge/ChallengeWinPanel.h"
#include "challenge/hrd/HrdAmbulanceLight.h"
#include "challenge/hrd/HrdCar.h"
#include "challenge/hrd/HrdFailLayer2.h"
#include "challenge/hrd/HrdGame.h"
#include "challenge/hrd/HrdInfoLayer.h"
#include "challenge/hrd/HrdInput.h"
#include "challenge/hrd/HrdLevel.h"
#include "challenge/hrd/HrdProp.h"
#include "challenge/hrd/HrdTutorial.h"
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

// Game's constructor reaches this through RegisterGameComponents before it loads the first scene,
// so the names are known by the time that scene needs them.
void RegisterChallengeComponents(ComponentRegistry& registry) {
  registry.Add<ChallengeLoadingPanel>("ChallengeLoadingPanel");
  // Its base, ChallengeResults, has no entry: Leave is pure virtual there, so only a subclass can
  // be made.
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
  registry.Add<Hrd::HrdAmbulanceLight>("HrdAmbulanceLight");
  registry.Add<Hrd::HrdCar>("HrdCar");
  // The dialog's texts and sound come from LimitFailDialog, which is not registered in this list;
  // a template names the subclass, which adds the buttons.
  registry.Add<Hrd::HrdFailLayer2>("HrdFailLayer2");
  registry.Add<Hrd::HrdGame>("HrdGame");
  registry.Add<Hrd::HrdInfoLayer>("HrdInfoLayer");
  registry.Add<Hrd::HrdInput>("HrdInput");
  registry.Add<Hrd::HrdLevel>("HrdLevel");
  registry.Add<Hrd::HrdProp>("HrdProp");
  registry.Add<Hrd::HrdTutorial>("HrdTutorial");
  registry.Add<Hrd::HrdWinLayer2>("HrdWinLayer2");
}

}  // namespace Quarvel
