// How the player model reaches the parts of the game that lie above it.
#pragma once

#include <string>

#include "engine/base/PerRun.h"
#include "engine/base/Signal.h"
#include "save/SkinInfo.h"

namespace Quarvel {

struct SaveEvents {
  static SaveEvents& Instance() { return PerRun<SaveEvents>(); }

  /// Every `SetLevel`, and every write of `MyWxPrefs::HasDailyShared`. The hub relays them as red-point events.
  Signal<> levelSet;
  Signal<> dailySharedSet;
  /// A skin, by kind and index, was unlocked for the first time.
  Signal<SkinType, int> skinUnlocked;
  /// The answer of `CheckAllBuildList`: whether some building's next step is affordable. For the main display.
  Signal<bool> buildHint;
  /// A line for the player to read.
  Signal<const std::string&> toast;
  /// Start-up has finished.
  Signal<> dataReady;

  /// Set by the rankings: whether a day or a week award waits to be shown.
  std::function<bool()> hasRankAward;
};

}  // namespace Quarvel
