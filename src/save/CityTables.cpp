/*
 * Turns the two shipped tables into the lookups of CityTables. The building table is flattened
 * into one map by id, while the ids are also kept by group and by city, so that callers can follow
 * either the offering order or the table's order. The ids and costs are checked before the result
 * is handed out, because the player model uses ids as array indexes. The area table is read on its
 * own, row by row.
 */
#include "save/CityTables.h"

#include "engine/assets/Attributes.h"
#include "engine/base/Log.h"
#include "save/Json.h"

namespace Quarvel {

static void from_json(const Json& json, BuildData& data) {
  const Members members(json);
  members("belong", data.belong)("areaId", data.areaId)("id", data.id)("buildName", data.buildName);
  members("cost", data.cost)("needLevel", data.needLevel)("needUnlockIds", data.needUnlockIds);
  members("buildPosX", data.buildPosX)("buildPosY", data.buildPosY)("buildType", data.buildType);
  members("buildLockType", data.buildLockType)("buildDownLockType", data.buildDownLockType);
}

static void from_json(const Json& json, ProduceBuildData& group) {
  Members{json}("id", group.id)("buildDatas", group.buildDatas);
}

namespace {

// The map's keys are distinct, so if each lies between 1 and the size there can be no gap: ids 1,
// 2 and 4 fail because 4 exceeds the size 3. A cost is needed for each of the states 0, 1 and 2.
void CheckBuildings(const std::map<int, BuildData>& buildings) {
  for (const auto& [id, building] : buildings) {
    if (id < 1 || id > std::ssize(buildings)) throw AssetError("the ids must run from 1 without gaps");
    if (std::ssize(building.cost) < kBuildComplete) throw AssetError(fmt::format("building {} lacks a cost", id));
  }
}

CityTables IndexBuildings(const Json& json) {
  CityTables tables;
  std::vector<int> order;
  for (const ProduceBuildData& group : json.get<std::vector<ProduceBuildData>>()) {
    std::vector<int> ids;
    for (const BuildData& building : group.buildDatas) {
      ids.push_back(building.id);
      // A repeated id replaces the earlier building but keeps its first place in the order, so a
      // city lists it once.
      if (tables.allBuildDataDic.insert_or_assign(building.id, building).second) order.push_back(building.id);
    }
    // The last building decides the city for its whole group. An empty group names none and is
    // filed under Shanghai.
    const int city = group.buildDatas.empty() ? static_cast<int>(CityId::Shanghai) : group.buildDatas.back().belong;
    tables.allBuildSortDataDic[city].push_back(std::move(ids));
  }
  CheckBuildings(tables.allBuildDataDic);
  for (const int id : order) tables.buildingsOfCity[tables.allBuildDataDic.at(id).belong].push_back(id);
  return tables;
}

std::vector<AreaData> ReadAreas(const Element& table) {
  std::vector<AreaData> areas;
  for (const Element& row : table.children) {
    Attributes read(row);
    AreaData& area = areas.emplace_back();
    const bool whole = read("CityID", area.cityId) && read("AreaID", area.areaId) &&
                       read("CenterPosX", area.centerPosX) && read("CenterPosY", area.centerPosY);
    if (!whole) row.Fail("an area needs CityID, AreaID, CenterPosX and CenterPosY");
  }
  return areas;
}

}  // namespace

CityTables CityTables::Load() {
  CityTables tables;
  // This assigns the whole struct, so it must come before the areas, which it would otherwise
  // wipe. With a guard for each table, bad areas leave the buildings usable.
  Guarded([&] { tables = ReadJson("BuildData/NewBuildData", IndexBuildings); });
  Guarded([&] { tables.allAreaArrays = ReadAreas(Assets::LoadElements("BuildData/AreaData")); });
  return tables;
}

}  // namespace Quarvel
