// The shipped tables of the city game: its buildings and its areas.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Quarvel {

enum class CityId { Shanghai = 1, Beijing, Xian, Shenzhen, Wuhan, Chengdu, Guangzhou };
inline constexpr int kCityCount = 7;

/// A building's state runs from 0 (not started) over two steps to this.
inline constexpr int kBuildComplete = 3;

struct BuildData {
  int belong = 0;  ///< The city.
  int areaId = 0;
  int id = 0;             ///< From 1, without gaps over all cities.
  std::vector<int> cost;  ///< Of the next step, by the current state.
  int needLevel = 0;      ///< The main level to pass before it can be started.
  /// Buildings that must be complete first; 0 always is.
  std::vector<int> needUnlockIds;
  std::string buildName;
  float buildPosX = 0;
  float buildPosY = 0;    ///< The ground's z.
  int buildType = 0;      ///< Selects its models and icon.
  int buildLockType = 0;  ///< Style of its locked plate.
  int buildDownLockType = 0;
};

/// Buildings that are offered together.
struct ProduceBuildData {
  int id = 0;
  std::vector<BuildData> buildDatas;
};

struct AreaData {
  int cityId = 0;
  int areaId = 0;
  float centerPosX = 0;
  float centerPosY = 0;
};

struct CityTables {
  std::map<int, BuildData> allBuildDataDic;
  /// City to its groups of building ids, in offering order.
  std::map<int, std::vector<std::vector<int>>> allBuildSortDataDic;
  /// City to its building ids, in the table's order.
  std::map<int, std::vector<int>> buildingsOfCity;
  std::vector<AreaData> allAreaArrays;

  /// Reads "BuildData/NewBuildData" and "BuildData/AreaData". A bad table is logged by name and left empty.
  static CityTables Load();
};

}  // namespace Quarvel
