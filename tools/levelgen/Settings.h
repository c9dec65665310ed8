// What the map generator is asked to make.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Quarvel::LevelGen {

/// Where the lot's top left cell lies in the whole map.
inline constexpr int kLotRow = 41;
inline constexpr int kLotColumn = 10;

struct Settings {
  int needMapNums = 10;
  int crowedRate = 80;          ///< Percent chance that a row or column of a slide is tried.
  int wrongProduceTimes = 500;  ///< Failed tries after which a map's car placement ends.
  int produceSmallSet = 70;     ///< Percent.
  int produceMiddleSet = 20;
  int produceBigSet = 10;  ///< Only checked: big cars take whatever the other two leave.
  int produceObstacleMinSet = 0;
  int produceObstacleMaxSet = 0;
  std::string levelFileName;  ///< The prefix of the output files.
  int levelFileStartIndex = 1;
  int levelPeopleNums = 0;
  int emptyWall = 70;  ///< The higher, the more of the border is open.
  int minNeedCar = 50;
  int inWidth = 32;   ///< Rows of the lot, border included.
  int inLength = 20;  ///< Its columns.
  int outWidth = 90;  ///< Rows of the whole map.
  int outLength = 40;
  int startPeopleIndex = 999;  ///< The id of the first people layer.

  int maxTries = 10000;  ///< For each map.
  std::uint64_t seed = 1;
  std::filesystem::path dataFolder;
  std::filesystem::path outFolder;

  /// Everything that is wrong with the settings, in the order of the checks; empty when nothing is.
  std::vector<std::string> Faults() const;
};

}  // namespace Quarvel::LevelGen
