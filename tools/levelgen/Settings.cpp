/*
 * Checks the settings against a table of rules and collects the message of each broken one, so
 * that a user sees them together.
 */
#include "levelgen/Settings.h"

#include <algorithm>

namespace Quarvel::LevelGen {

std::vector<std::string> Settings::Faults() const {
  constexpr int kSmallestSide = 5;
  constexpr int kLargestSide = 1000;
  // Every condition is worked out before the first is looked at, so each has to cope with values
  // that another rule refuses. Hence the 64-bit sums and differences, which huge or negative
  // numbers cannot overflow.
  const std::pair<bool, const char*> rules[] = {
      {crowedRate > 100, "车辆拥挤度不可过百"},
      {std::int64_t{produceSmallSet} + produceMiddleSet + produceBigSet > 100, "生成车的概率总和大于100请重新设置"},
      {std::min({needMapNums, crowedRate, wrongProduceTimes, produceSmallSet, produceMiddleSet, produceBigSet,
                 produceObstacleMinSet, levelFileStartIndex, levelPeopleNums, emptyWall, minNeedCar, startPeopleIndex,
                 maxTries}) < 0,
       "数量和概率不可为负数"},
      {produceObstacleMinSet > produceObstacleMaxSet, "障碍物数量的下限不可大于上限"},
      {std::min({inWidth, inLength, outWidth, outLength}) < kSmallestSide ||
           std::max(outWidth, outLength) > kLargestSide,
       "地图或停车场的尺寸超出范围"},
      {inWidth > std::int64_t{outWidth} - kLotRow || inLength > std::int64_t{outLength} - kLotColumn,
       "停车场超出了地图"},
  };
  std::vector<std::string> faults;
  for (const auto& [broken, message] : rules) {
    if (broken) faults.emplace_back(message);
  }
  return faults;
}

}  // namespace Quarvel::LevelGen
