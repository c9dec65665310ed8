/*
 * Pairs component classes with string keys in the registry it is given, so that a key in a
 * template can lead to a class. BuildCarRun needs no entry for the cars of CityLife, which adds it
 * to them from code.
 */
#include "city/Components.h"

#include "city/BuildApp.h"
#include "city/ControlCamera.h"
#include "city/MyController.h"
#include "city/RibbonCutting.h"
#include "city/life/BirdControl.h"
#include "city/life/BuildPackTrimControl.h"
#include "city/life/CityLife.h"
#include "city/screens/BuildJumpScenePanel.h"
#include "city/screens/BuildLoadingPanel.h"
#include "city/screens/BuildMainPanel.h"
#include "city/screens/BuildSelectPanel.h"
#include "city/screens/BuildUpPanel.h"
#include "city/screens/GuidePanel.h"
#include "city/signs/BalloonControl.h"
#include "city/signs/BuildExpress.h"
#include "city/signs/CutRibbonControl.h"
#include "engine/scene/Instantiate.h"

namespace Quarvel {

// The keys are plain strings that the compiler can't check against the classes. After renaming a
// class, keep its key unless the templates change with it.
void RegisterCityComponents(ComponentRegistry& registry) {
  registry.Add<BalloonControl>("BalloonControl");
  registry.Add<BirdControl>("BirdControl");
  registry.Add<BuildApp>("BuildApp");
  registry.Add<BuildExpress>("BuildExpress");
  registry.Add<BuildJumpScenePanel>("BuildJumpScenePanel");
  registry.Add<BuildLoadingPanel>("BuildLoadingPanel");
  registry.Add<BuildMainPanel>("BuildMainPanel");
  registry.Add<BuildPackTrimControl>("BuildPackTrimControl");
  registry.Add<BuildSelectPanel>("BuildSelectPanel");
  registry.Add<BuildUpPanel>("BuildUpPanel");
  registry.Add<CityLife>("CityLife");
  registry.Add<ControlCamera>("ControlCamera");
  registry.Add<CutRibbonControl>("CutRibbonControl");
  registry.Add<GuidePanel>("GuidePanel");
  registry.Add<MyController>("MyController");
  registry.Add<RibbonCutting>("RibbonCutting");
}

}  // namespace Quarvel
