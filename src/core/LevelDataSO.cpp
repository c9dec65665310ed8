/*
 * Turns level files into records and keeps those already read. `LevelDataCache::Get` maps the
 * level to a file number, returns the held record if there is one, and otherwise reads, checks and
 * stores it. Levels that map to the same file therefore share one record.
 */
#include "core/LevelDataSO.h"

#include "host/DontDestroy.h"
#include "save/Json.h"

namespace Quarvel {

static void from_json(const Json& json, MainGameConfig& config) {
  const Members read(json);
  read("gameMode", config.gameMode)("gamePasslevelType", config.gamePasslevelType);
  read("step", config.step)("time", config.time);
  read("stepStar1Step", config.stepStar1Step)("timeStar1Time", config.timeStar1Time);
  read("stepStar2Step", config.stepStar2Step)("timeStar2Time", config.timeStar2Time);
  read("stepStar3Step", config.stepStar3Step)("timeStar3Time", config.timeStar3Time);
}

void from_json(const Json& json, LevelDataSO& data) {
  const Members read(json);
  read("level", data.level)("time", data.time)("walk", data.walk)("scale", data.scale);
  read("horWallList", data.horWallList)("verWallList", data.verWallList);
  read("carSmallRightList", data.carSmallRightList)("carSmallDownList", data.carSmallDownList);
  read("carMidRightList", data.carMidRightList)("carMidDownList", data.carMidDownList);
  read("carBigRightList", data.carBigRightList)("carBigDownList", data.carBigDownList);
  read("obstacleOneOneList", data.obstacleOneOneList);
  read("horRoadList", data.horRoadList)("verRoadList", data.verRoadList)("LeftDownRoadList", data.LeftDownRoadList);
  read("RightTopRoad", data.RightTopRoad)("RightDownRoad", data.RightDownRoad);
  read("RightPolePos", data.RightPolePos)("LeftPolePos", data.LeftPolePos);
  read("HorHourseList", data.HorHourseList)("VerHourseList", data.VerHourseList);
  read("IceManList", data.IceManList)("TreeList", data.TreeList);
  read("inLayout", data.inLayout)("outLayout", data.outLayout)("centerLayout", data.centerLayout);
  read("carSpaceUpList", data.carSpaceUpList)("carSpaceDownList", data.carSpaceDownList);
  read("humanList", data.humanList)("allCarNums", data.allCarNums)("config", data.config);
  // One or three points are refused just as none are. The throw comes before the record reaches
  // the cache, so a later `Get` reads the file again.
  if (data.LeftDownRoadList.size() != 2) throw AssetError("LeftDownRoadList must hold two points");
}

// Obstacles and parking spaces do not count. Lists of 3, 2, 1, 0, 1 and 0 points give 7; if the
// file then says 8, `Get` logs the difference when it reads the file, and not again while the
// record is held.
int LevelDataSO::CarsInLists() const {
  const std::size_t cars = carSmallRightList.size() + carSmallDownList.size() + carMidRightList.size() +
                           carMidDownList.size() + carBigRightList.size() + carBigDownList.size();
  return static_cast<int>(cars);
}

std::shared_ptr<const LevelDataSO> LevelDataCache::Get(int level) {
  const int file = DontDestroy::CalculateLoadedLevel(level);
  if (const auto found = m_records.find(file); found != m_records.end()) return found->second;
  const std::string path = fmt::format("{}/lv_{}", m_folder, file);
  auto record = std::make_shared<const LevelDataSO>(ReadJson<LevelDataSO>(path));
  // The lot goes by the cars it has; a count that disagrees is a damaged file, but the level can still be played.
  if (record->allCarNums != record->CarsInLists()) {
    Log::Error("{}.json 已损坏：allCarNums 为 {}，而关卡有 {} 辆车", path, record->allCarNums, record->CarsInLists());
  }
  // With a capacity of 2, the third new record drops the first two and is then held alone. With 0,
  // the sizes match only while the map is empty, so nothing is ever dropped. Callers that still
  // hold a dropped record keep it alive through their shared pointer.
  if (m_records.size() == m_capacity) m_records.clear();
  return m_records[file] = std::move(record);
}

}  // namespace Quarvel
