/*
 * Plays through the building model by repeated upgrades. Upgrade raises one building of the
 * current group; when that fills the group, it moves curSubIndex on and UpdateBuildAndLvs loads
 * the next group, calling LeaveArea first if the area has none left. LeaveArea steps to the next
 * area or city and sets _allCityFinish after the last one, which ends the loop in Test.
 */
#include "city/model/SavedBuildData.h"

#include <fmt/ranges.h>

#include "engine/Runtime.h"

namespace Quarvel::MyData {
namespace {

constexpr int kFullLevel = 3;

}  // namespace

SavedBuildData SavedBuildData::StartTest(const AllBuildingData& allBuildingData) {
  SavedBuildData cursor(allBuildingData);
  cursor.Test();
  return cursor;
}

void SavedBuildData::Test() {
  UpdateBuildAndLvs();
  Log::Info("{}", Dump());
  Log::Info("=================>准备开始升级");
  for (int count = 1; !_allCityFinish; ++count) {
    Upgrade(RandomGetCanUpdrageBuildId());
    Log::Info("====>升级了 {} 次", count);
    Log::Info("{}", Dump());
  }
  Log::Info("========>全部升级完毕!");
}

void SavedBuildData::UpdateBuildAndLvs() {
  // curBuildIds is empty before the first load, so that call does not leave an area.
  if (!_allCityFinish && !curBuildIds.empty() && curSubIndex >= std::ssize(CurrentArea().buildingList)) LeaveArea();
  if (_allCityFinish) return;
  curBuildIds.clear();
  for (const BuildingData& building : CurrentArea().buildingList.at(curSubIndex))
    curBuildIds.push_back(building.buildId);
  curCorrespondLvs.assign(curBuildIds.size(), 0);
}

void SavedBuildData::LeaveArea() {
  const CityData& city = _tempAllData.GetCityData(curCityIndex);
  Log::Info("城市-{} 区域-{} 建满了", city.cityId, CurrentArea().areaId);
  curSubIndex = 0;
  if (++curAreaIndex < std::ssize(city.areaList)) return;

  Log::Info("=====> 可以解锁下一个城市");
  curAreaIndex = 0;
  // Compares before it increments: with MaxCityIndex 1, leaving city 0 tests 0 >= 1 and play goes
  // on in city 1, while leaving city 1 tests 1 >= 1 and ends it.
  _allCityFinish = curCityIndex++ >= MaxCityIndex;
  Log::Info("{}", _allCityFinish ? "===>当前所有城市已经解锁, 剩余城市等待开启......." : "=====> 解锁新的城市....");
}

int SavedBuildData::RandomGetCanUpdrageBuildId() const {
  std::vector<int> unfinished;
  for (std::size_t i = 0; i < curBuildIds.size(); ++i) {
    if (curCorrespondLvs[i] < kFullLevel) unfinished.push_back(curBuildIds[i]);
  }
  return unfinished.at(Rng().Int(0, static_cast<int>(unfinished.size()) - 1));
}

void SavedBuildData::Upgrade(int buildId) {
  // For an unknown id the search ends at size(), so at() throws.
  int& level = curCorrespondLvs.at(std::ranges::find(curBuildIds, buildId) - curBuildIds.begin());
  Log::Info("curBuildLv:{}", level);
  if (++level != kFullLevel) return;
  Log::Info("====> 建筑 {} 升级满了...", buildId);
  if (!IsCurBuildingFill()) return;
  Log::Info("====> 这一组建筑全部升满了,需要解锁下一组");
  ++curSubIndex;
  // Refills curCorrespondLvs, so level must not be used after this call.
  UpdateBuildAndLvs();
}

bool SavedBuildData::IsCurBuildingFill() const {
  return std::ranges::all_of(curCorrespondLvs, [](int level) { return level >= kFullLevel; });
}

std::string SavedBuildData::Dump() const {
  return fmt::format("curCityIndex:{},curAreaIndex:{},curSubIndex:{},curBuildIds:{},curCorrespondLvs:{}", curCityIndex,
                     curAreaIndex, curSubIndex, fmt::join(curBuildIds, ","), fmt::join(curCorrespondLvs, ","));
}

}  // namespace Quarvel::MyData
