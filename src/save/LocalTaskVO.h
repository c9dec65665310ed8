// Progress of the daily and weekly tasks, stored as one JSON text.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quarvel {

/// Cars driven out of the main lot.
struct CarCounts {
  int smallCar = 0;
  int midCar = 0;
  int bigCar = 0;

  int GetTotal() const { return smallCar + midCar + bigCar; }
};

struct LocalDailyTaskVO : CarCounts {
  int shareCount = 0;
  int onlineSeconds = 0;
  std::array<int, 3> _giftLst{};            ///< 1 for an opened box.
  std::array<int, 6> _itemClaimStateLst{};  ///< By task id; 1 once claimed.
};

struct LocalWeeklyTaskVO : CarCounts {
  int loginCount = 0;
  int finishLevel = 0;
  std::array<int, 7> _itemClaimStateLst{};
  std::array<int, 7> _itemVideoCountLst{};
};

/// The counters reach the store with the next `DataMgr::SaveTaskData`.
struct LocalTaskVO {
  LocalDailyTaskVO dailyTaskVO;
  LocalWeeklyTaskVO weeklyTaskVO;

  void AddSmallCar(int n) { AddCars(&CarCounts::smallCar, n); }
  void AddMidCar(int n) { AddCars(&CarCounts::midCar, n); }
  void AddBigCar(int n) { AddCars(&CarCounts::bigCar, n); }
  void AddShareCount(int n) { dailyTaskVO.shareCount += n; }
  void AddOnlineTime(int seconds) { dailyTaskVO.onlineSeconds += seconds; }
  void AddFinishLevel(int n) { weeklyTaskVO.finishLevel += n; }
  void AddLoginCount(int n) { weeklyTaskVO.loginCount += n; }
  void ResetLocalDailyData() { dailyTaskVO = {}; }
  void ResetLocalWeeklyData() { weeklyTaskVO = {}; }

  std::string ToJson() const;
  /// Missing members keep their fresh values. Throws for a text that is no such record.
  static LocalTaskVO FromJson(std::string_view text);

 private:
  void AddCars(int CarCounts::*size, int n) {
    dailyTaskVO.*size += n;
    weeklyTaskVO.*size += n;
  }
};

}  // namespace Quarvel
