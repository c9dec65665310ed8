// A cursor over an AllBuildingData: the group being built, which moves on through areas and cities as groups fill up.
#pragma once

#include "city/model/AllBuildingData.h"

namespace Quarvel::MyData {

class SavedBuildData {
 public:
  /// The last city that can be played.
  static constexpr int MaxCityIndex = 1;

  /// Plays the whole model with random upgrades, logging every step. Returns the cursor as it ends.
  static SavedBuildData StartTest(const AllBuildingData& allBuildingData);

  explicit SavedBuildData(AllBuildingData allBuildingData) : _tempAllData(std::move(allBuildingData)) {}

  void Test();
  /// Loads the current group, after moving on when the area is used up.
  void UpdateBuildAndLvs();
  /// Throws when the group is full.
  int RandomGetCanUpdrageBuildId() const;
  /// Throws for a building outside the current group.
  void Upgrade(int buildId);
  bool IsCurBuildingFill() const;
  bool AllCityFinish() const { return _allCityFinish; }
  std::string Dump() const;

 private:
  const AreaData& CurrentArea() const { return _tempAllData.GetAreaData(curCityIndex, curAreaIndex); }
  void LeaveArea();

  AllBuildingData _tempAllData;
  bool _allCityFinish = false;
  int curCityIndex = 0;
  int curAreaIndex = 0;
  int curSubIndex = 0;
  /// The buildings of the current group, and their levels.
  std::vector<int> curBuildIds;
  std::vector<int> curCorrespondLvs;
};

}  // namespace Quarvel::MyData
