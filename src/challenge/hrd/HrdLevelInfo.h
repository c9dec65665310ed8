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
  /// Throws an AssetError that names the file when it is missing or malformed, or has not exactly one ambulance.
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
