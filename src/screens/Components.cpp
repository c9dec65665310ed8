#include "screens/Components.h"

#include "engine/scene/Instantiate.h"
#include "screens/App.h"
#include "screens/effects/GrowToFit.h"
#include "screens/effects/PopIn.h"
#include "screens/level/HomePanel.h"
#include "screens/reward/AddCoinPanel.h"
#include "screens/reward/CoinForEffectPanel.h"
#include "screens/reward/CoinPayout.h"
#include "screens/reward/MultiplierWheel.h"

namespace Quarvel {

void RegisterScreensComponents(ComponentRegistry& registry) {
  registry.Add<App>("App");
  registry.Add<HomePanel>("HomePanel");
  registry.Add<GrowToFit>("GrowToFit");
  registry.Add<PopIn>("PopIn");
  registry.Add<AddCoinPanel>("AddCoinPanel");
  registry.Add<CoinForEffectPanel>("CoinForEffectPanel");
  registry.Add<CoinPayout>("CoinPayout");
  registry.Add<MultiplierWheel>("MultiplierWheel");
}

}  // namespace Quarvel
