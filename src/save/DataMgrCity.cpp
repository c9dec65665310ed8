// The player model's buildings, areas and cities.
#include "engine/Runtime.h"
#include "save/DataMgr.h"
#include "save/SaveEvents.h"

namespace Quarvel {
namespace {

constexpr std::string_view Pref_Building = "Pref_Building";
constexpr float kAreaHeight = 0.1f;

/// Older saves kept one key for each building.
std::string BuildHousesSign(int id) { return fmt::format("BuildHousesSign{}", id); }

}  // namespace

void DataMgr::LoadCity() {
  // An id is its own index here, and slot 0 exists even when the table is empty, which lets other
  // code start at the second element.
  allBuildStateArray.assign(m_city.allBuildDataDic.size() + 1, 0);
  // Without the table the stored progress cannot be judged, and must not be overwritten.
  if (m_city.allBuildDataDic.empty()) return;

  // The stored number can lie within the range of cities and still name one for which the table
  // has no buildings.
  if (!m_city.buildingsOfCity.contains(GetBuildSceneId())) {
    Log::Warning("存档项 {} 指向没有建筑的城市，已改用默认值", buildSceneId.Key());
    buildSceneId.Reset();
  }
  LoadBuildingData();
  // The set of unlocked cities is derived from the building states at each start, so those must be
  // loaded first.
  CheckAndAddNewSceneId();
}

void DataMgr::LoadBuildingData() {
  if (LoadArray(Pref_Building, allBuildStateArray, kBuildStates)) return;
  // Building 1's old key tells whether there is progress to carry over. Clearing it afterwards
  // keeps the old keys from being taken over again; the keys of the other buildings stay in the
  // store.
  if (MyPlatformUtils::GetInt(BuildHousesSign(1), 0) > 0) {
    for (int id = 1; id < std::ssize(allBuildStateArray); ++id) {
      allBuildStateArray[id] = MyPlatformUtils::GetInt(BuildHousesSign(id), 0, kBuildStates);
    }
    MyPlatformUtils::ClearKey(BuildHousesSign(1));
  }
  SaveBuildingData();
}

void DataMgr::SaveBuildingData() const { SaveArray(Pref_Building, allBuildStateArray); }

void DataMgr::SetBuildState(int id, int state) {
  // The exchange stores the new state and yields the old one, so the array is written out only on
  // a real change. An id outside the array throws.
  if (std::exchange(allBuildStateArray.at(id), state) != state) SaveBuildingData();
}

std::vector<int> DataMgr::GetSceneBuildList(int scene) const {
  const auto city = m_city.buildingsOfCity.find(scene);
  return city == m_city.buildingsOfCity.end() ? std::vector<int>{} : city->second;
}

// The span points into m_city, so it must not outlive the tables. A city without groups gives an
// empty one.
std::span<const std::vector<int>> DataMgr::CurrentGroups() const {
  const auto city = m_city.allBuildSortDataDic.find(GetBuildSceneId());
  if (city == m_city.allBuildSortDataDic.end()) return {};
  return city->second;
}

std::map<int, int> DataMgr::GetNowSceneIdAndArea() const {
  std::map<int, int> areaOfBuilding;
  for (const int id : GetSceneBuildList(GetBuildSceneId())) areaOfBuilding[id] = GetBuildDataById(id).areaId;
  return areaOfBuilding;
}

std::set<int> DataMgr::GetAllActiveArea() const {
  std::set<int> areas;
  for (const auto& [id, area] : GetNowSceneIdAndArea()) {
    if (!IsComplete(id)) areas.insert(area);
  }
  return areas;
}

int DataMgr::GetNewQueueId() const {
  for (const std::vector<int>& group : CurrentGroups()) {
    // The search runs backwards: a group 4, 5, 6 with states 0, 0, 1 yields 5. Later groups are
    // looked at only when this one has no unstarted building.
    const auto last = std::find_if(group.rbegin(), group.rend(), [this](int id) { return GetBuildStateById(id) == 0; });
    if (last != group.rend()) return *last;
  }
  return -1;
}

Vec3 DataMgr::GetAreaPos(int areaId) const {
  for (const AreaData& area : m_city.allAreaArrays) {
    // Both numbers must match, as the table holds the areas of all cities together. An area that
    // is not found is logged, and the result is then not a real centre.
    if (area.cityId == GetBuildSceneId() && area.areaId == areaId) {
      return {area.centerPosX, kAreaHeight, area.centerPosY};
    }
  }
  Log::Error("场景:{}  区域:{}还未设置", GetBuildSceneId(), areaId);
  return Vec3{0};
}

void DataMgr::CheckAllBuildList() const { SaveEvents::Instance().buildHint(CanAffordSomeUpgrade()); }

bool DataMgr::CanAffordSomeUpgrade() const {
  // A required id of 0 means no requirement, so it is counted as complete from the beginning.
  std::set<int> have{0};
  for (const int id : GetSceneBuildList(GetBuildSceneId())) {
    if (IsComplete(id)) have.insert(id);
  }
  for (const auto& [id, building] : m_city.allBuildDataDic) {
    // A city that cannot be entered yet holds nothing to build, however cheap.
    if (IsComplete(id) || !CheckSceneIsActive(building.belong)) continue;
    const int state = GetBuildStateById(id);
    if (state == 0 && building.needLevel >= GetLevel()) return false;
    const bool frontDone = std::ranges::all_of(building.needUnlockIds, [&](int need) { return have.contains(need); });
    // The current state picks the price: a building in state 1 pays the second cost. Complete
    // buildings were skipped above, so the state is at most 2, for which the table check
    // guarantees an entry. A price equal to the balance is affordable.
    if (frontDone && building.cost.at(state) <= GetCoin()) return true;
  }
  return false;
}

// Each complete city unlocks the one numbered after it, provided that one has buildings. If cities
// 1 and 2 are both found complete for the first time, 2 and 3 are added and 2 is returned. A
// repeated call returns -1, since nothing is new.
int DataMgr::CheckAndAddNewSceneId() {
  int firstNew = -1;
  for (const auto& [city, ids] : m_city.buildingsOfCity) {
    const bool complete = std::ranges::all_of(ids, [this](int id) { return IsComplete(id); });
    if (!complete || !m_city.buildingsOfCity.contains(city + 1)) continue;
    if (allUnlockSceneIds.insert(city + 1).second && firstNew < 0) firstNew = city + 1;
  }
  return firstNew;
}

void DataMgr::FixedBuildData() {
  if (std::any_of(allBuildStateArray.begin() + 1, allBuildStateArray.end(), [](int state) { return state > 0; })) {
    buildGuide.SetInMemory(CityFlag(true));
  }
}

// Groups must be finished in order. The first unfinished group keeps its progress and each group
// after it goes back to 0: with states 3, 3 then 3, 1 then 2, 0, only the last group is reset.
void DataMgr::CleanWrongBuildState() {
  if (GetBuildSceneId() >= std::ssize(m_city.allBuildSortDataDic)) return;
  bool earlierUnfinished = false;
  for (const std::vector<int>& group : CurrentGroups()) {
    if (earlierUnfinished) {
      for (const int id : group) SetBuildState(id, 0);
    } else {
      earlierUnfinished = !std::ranges::all_of(group, [this](int id) { return IsComplete(id); });
    }
  }
}

void DataMgr::TestUnLockScene1() {
  constexpr int kLastCompleteCity = 3;
  constexpr int kLateLevel = 1200;
  const std::set<int> oneStepShort{56, 114, 182};
  for (const auto& [id, building] : m_city.allBuildDataDic) {
    if (building.belong <= kLastCompleteCity) allBuildStateArray[id] = kBuildComplete;
    // This comes after the line that completes whole cities, so that it can lower a building from
    // 3 to 2 and leave one step to play.
    if (oneStepShort.contains(id)) allBuildStateArray[id] = kBuildComplete - 1;
  }
  SaveBuildingData();
  SetLevel(kLateLevel);
}

// The changes stay in memory at first, but the next SaveBuildingData writes the whole array,
// scrambled states included.
void DataMgr::TestBuildingData() {
  constexpr Limits kScrambled{5, 14};
  constexpr Limits kCleared{.min = 30};
  Log::Info("===>插入前错误数据 {}", ToCommaList(allBuildStateArray));
  for (int id = 1; id < std::ssize(allBuildStateArray); ++id) {
    // The upper bound is included, so a building may also come out complete. Ids between the two
    // ranges keep their states.
    if (kScrambled.Contains(id)) allBuildStateArray[id] = Rng().Int(0, kBuildComplete);
    if (kCleared.Contains(id)) allBuildStateArray[id] = 0;
  }
  Log::Info("===>插入后错误数据 {}", ToCommaList(allBuildStateArray));
}

}  // namespace Quarvel
