// A model of the cities as ordered groups of buildings, for trying out a progression in memory (see SavedBuildData.h).
// The game itself runs on save/CityTables.h.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Quarvel::MyData {

struct BuildingData {
  int buildId = 0;
  int lv1Coins = 0, lv2Coins = 0, lv3Coins = 0;
  int unlockLevelNum = 0;
  std::string buildName;
  float buildPosX = 0, buildPosY = 0;
  std::string scaleType, scaleTypedown;
  int unlockScaleType = 0;
  int areaId = 0;
  int cityId = 0;

  /// A building without an id equals none, not even itself.
  bool operator==(const BuildingData& other) const { return buildId > 0 && buildId == other.buildId; }
};

struct AreaData {
  /// Groups, in the order in which they are offered.
  std::vector<std::vector<BuildingData>> buildingList;
  int cityId = 0;
  int areaId = 0;
  float centerPosX = 0, centerPosY = 0;

  void AddBuildingDataLst(std::vector<BuildingData> group) { buildingList.push_back(std::move(group)); }

  /// Throws for a building that is in none of the groups.
  const BuildingData& GetBuildingData(int buildId) const {
    for (const std::vector<BuildingData>& group : buildingList) {
      for (const BuildingData& building : group) {
        if (building.buildId == buildId) return building;
      }
    }
    throw std::out_of_range(fmt::format("======>GetBuildingData 错误.buildId:{} ", buildId));
  }
};

struct CityData {
  int cityId = 0;
  std::vector<AreaData> areaList;

  void AddAreaData(AreaData area) { areaList.push_back(std::move(area)); }
};

struct AllBuildingData {
  std::vector<CityData> cityDataList;

  void AddCityData(CityData city) { cityDataList.push_back(std::move(city)); }
  /// By place in the lists, not by id.
  const CityData& GetCityData(int cityIndex) const { return cityDataList.at(cityIndex); }
  const AreaData& GetAreaData(int cityIndex, int areaIndex) const {
    return GetCityData(cityIndex).areaList.at(areaIndex);
  }
};

}  // namespace Quarvel::MyData
