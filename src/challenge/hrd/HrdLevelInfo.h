// One grid puzzle, as its level file gives it. The fields are named as the file's keys.
#pragma once

#include "challenge/hrd/CarItem.h"
#include "core/LevelDataSO.h"

namespace Quarvel::Hrd {

struct HrdLevelConfig : MainGameConfig {
  bool PassByStep() const { return gamePasslevelType == kBySteps; }
  bool PassByTime() const { return gamePasslevelType == kByTime; }
};

struct HrdLevelInfo {
  static std::string PathOf(int level);
  /// Throws an AssetError that names the file when it is missing or malformed, holds a car that the scene cannot make,
  /// or has not exactly one ambulance. The challenge list reads the file so before it lets the player in.
  static HrdLevelInfo Load(int level);

  HrdLevelConfig config;
  std::vector<CarItem> carLst;
  int mapRowCount = 0;
  int mapColumnCount = 0;
  /// The ambulance wins by stopping with its right end on this cell.
  int outRowIndex = 0;
  int outColumnIndex = 0;
  /// The scenery round the board.
  LevelDataSO envLevelData;
};

}  // namespace Quarvel::Hrd
