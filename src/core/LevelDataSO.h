// One lot, as its level file gives it (see docs/levels.md). The fields are named as the file's keys.
// Positions are in cells under the level's root; a 2-point's y is the ground's z.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Quarvel {

/// Limits and medal thresholds of a challenge lot.
struct MainGameConfig {
  static constexpr int kBySteps = 1;
  static constexpr int kByTime = 2;

  int gameMode = 0;
  int gamePasslevelType = 0;
  int step = 0;
  int time = 0;
  int stepStar1Step = 0, stepStar2Step = 0, stepStar3Step = 0;
  int timeStar1Time = 0, timeStar2Time = 0, timeStar3Time = 0;
};

struct LevelDataSO {
  using Points = std::vector<Vec3>;

  int level = 0;
  /// The main lot's limits: seconds and steps.
  int time = 0;
  int walk = 0;
  Vec2 scale{0};
  Points horWallList, verWallList;
  /// "Right" cars move along x, "Down" cars along z.
  Points carSmallRightList, carSmallDownList;
  Points carMidRightList, carMidDownList;
  Points carBigRightList, carBigDownList;
  Points obstacleOneOneList;
  Points horRoadList, verRoadList;
  /// Two bends.
  Points LeftDownRoadList;
  Vec3 RightTopRoad{0}, RightDownRoad{0};
  /// The barrier gate's posts.
  Vec3 RightPolePos{0}, LeftPolePos{0};
  Points HorHourseList, VerHourseList, IceManList, TreeList;
  /// The parking area and the ring road's outline: left, top, right, bottom.
  Vec4 inLayout{0}, outLayout{0};
  Vec2 centerLayout{0};
  Points carSpaceUpList, carSpaceDownList;
  /// One route for each pedestrian; an empty route makes none.
  std::vector<Points> humanList;
  /// What the file says of its cars. The lot counts the cars it places (`CarsInLists`); a file that disagrees is
  /// named in the log when it is read.
  int allCarNums = 0;
  MainGameConfig config;

  /// The cars of the six lists.
  int CarsInLists() const;
};

/// Also serves a record inside another file (see save/Json.h). Throws for a record without its ring road.
void from_json(const nlohmann::json& json, LevelDataSO& data);

/// The level files of one folder, each read once.
class LevelDataCache {
 public:
  /// When `capacity` records are held, the next new one empties the cache. 0 is no limit.
  explicit LevelDataCache(std::string folder, std::size_t capacity = 0)
      : m_folder(std::move(folder)), m_capacity(capacity) {}

  /// For any level number: beyond the last file they repeat. Throws an AssetError that names a bad or missing file.
  std::shared_ptr<const LevelDataSO> Get(int level);

 private:
  std::string m_folder;
  std::size_t m_capacity;
  std::map<int, std::shared_ptr<const LevelDataSO>> m_records;
};

}  // namespace Quarvel
