/*
 * Tests the rules of progress on a small model of three cities, without any scene. Buildings stand
 * in groups, groups in areas and areas in cities, and a SavedBuildData cursor walks through them
 * one group at a time. The tests follow it through its Dump() text and through the number of times
 * a line was logged.
 */
#include "city/model/SavedBuildData.h"
#include "support/GameTest.h"

namespace Quarvel {
namespace {

using Groups = std::vector<std::vector<int>>;

MyData::CityData City(int cityId, const std::vector<Groups>& areas) {
  MyData::CityData city{.cityId = cityId};
  for (const Groups& groups : areas) {
    // Area ids count from 1 in the order given. City(1, {{{1, 2}, {3}}, {{4}}}) makes area 1 with
    // the groups {1, 2} and {3}, and area 2 with the group {4}.
    MyData::AreaData area{.cityId = cityId, .areaId = static_cast<int>(city.areaList.size()) + 1};
    for (const std::vector<int>& ids : groups) {
      std::vector<MyData::BuildingData> group;
      group.reserve(ids.size());
      for (const int id : ids) group.push_back({.buildId = id});
      area.AddBuildingDataLst(group);
    }
    city.AddAreaData(area);
  }
  return city;
}

class ProgressionModelTest : public GameTest {
 protected:
  ProgressionModelTest() {
    StartEmpty();
    model.AddCityData(City(1, {{{1, 2}, {3}}, {{4}}}));
    model.AddCityData(City(2, {{{5, 6, 7}}}));
    model.AddCityData(City(3, {{{8}}}));
  }

  MyData::AllBuildingData model;
};

TEST_F(ProgressionModelTest, TheCursorMovesOnOnlyWhenItsWholeGroupIsFull) {
  MyData::SavedBuildData cursor(model);
  cursor.UpdateBuildAndLvs();
  for (const int id : {1, 1, 1, 2}) cursor.Upgrade(id);
  EXPECT_EQ(cursor.Dump(), "curCityIndex:0,curAreaIndex:0,curSubIndex:0,curBuildIds:1,2,curCorrespondLvs:3,1");
  // Building 1 is full at level 3, so every draw must give 2. Twenty draws make it unlikely that a
  // wrong choice goes unseen.
  for (int draws = 0; draws < 20; ++draws) EXPECT_EQ(cursor.RandomGetCanUpdrageBuildId(), 2);
  // Building 3 belongs to the next group and can't be upgraded yet. The refusal must leave the
  // cursor as it was, for the steps below count on it.
  EXPECT_THROW(cursor.Upgrade(3), std::out_of_range);

  for (const int id : {2, 2}) cursor.Upgrade(id);
  EXPECT_EQ(cursor.Dump(), "curCityIndex:0,curAreaIndex:0,curSubIndex:1,curBuildIds:3,curCorrespondLvs:0");
  // Group {1, 2} is full but area 1 still has building 3; the line comes only once that is full
  // too.
  EXPECT_EQ(log.Count("建满了"), 0);
  for (const int id : {3, 3, 3}) cursor.Upgrade(id);
  EXPECT_EQ(cursor.Dump(), "curCityIndex:0,curAreaIndex:1,curSubIndex:0,curBuildIds:4,curCorrespondLvs:0");
  EXPECT_EQ(log.Count("城市-1 区域-1 建满了"), 1);
}

TEST_F(ProgressionModelTest, TheSelfTestPlaysTwoCitiesInThreeUpgradesABuilding) {
  EXPECT_TRUE(MyData::SavedBuildData::StartTest(model).AllCityFinish());
  // Cities 1 and 2 hold 7 buildings in 4 groups and 3 areas, and 7 * 3 = 21 upgrades. Building 8
  // of city 3 has no part in it, or there would be 24.
  for (const auto& [line, times] : std::map<std::string, int>{{"====>升级了", 21},
                                                              {"升级满了...", 7},
                                                              {"这一组建筑全部升满了", 4},
                                                              {"建满了", 3},
                                                              {"可以解锁下一个城市", 2},
                                                              {"解锁新的城市", 1},
                                                              {"剩余城市等待开启", 1},
                                                              {"全部升级完毕", 1}}) {
    EXPECT_EQ(log.Count(line), times) << line;
  }
}

TEST_F(ProgressionModelTest, BuildingsAreFoundAndComparedByTheirIds) {
  const MyData::AreaData& area = model.GetAreaData(0, 0);
  // Only the id counts: the coins differ and the two are still equal. Building 3 stands in the
  // area's second group, so the search goes through all groups.
  EXPECT_TRUE(area.GetBuildingData(3) == (MyData::BuildingData{.buildId = 3, .lv1Coins = 9}));
  // Two buildings without an id are not equal, even though all their fields agree.
  EXPECT_FALSE(MyData::BuildingData{} == MyData::BuildingData{});
  EXPECT_THAT([&] { area.GetBuildingData(4); },
              testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("GetBuildingData 错误.buildId:4")));
}

}  // namespace
}  // namespace Quarvel
