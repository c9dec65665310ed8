// The player model's daily and weekly tasks.
#include "save/DataMgr.h"
#include "save/SaveEvents.h"

namespace Quarvel {
namespace {

constexpr Pref<std::string> Pref_Task{"Pref_Task"};
constexpr int kSecondsPerMinute = 60;

// `id` is the position in `values`. An unknown id is logged and counts as no progress.
int ValueOf(int id, std::initializer_list<int> values) {
  if (id >= 0 && id < std::ssize(values)) return values.begin()[id];
  Log::Error("error taskSO.id:{}", id);
  return 0;
}

template <class Progress>
std::vector<int> CompleteIds(std::span<const TaskSO> tasks, Progress progress) {
  std::vector<int> ids;
  for (const TaskSO& task : tasks) {
    if (progress(task.id) >= task.total) ids.push_back(task.id);
  }
  return ids;
}

}  // namespace

void DataMgr::LoadTaskData() {
  try {
    // FromJson throws before the assignment, so a text it refuses leaves `_localTaskVO` as it was.
    if (const std::string text = Pref_Task.Get(); !text.empty()) _localTaskVO = LocalTaskVO::FromJson(text);
  } catch (const std::exception&) {
    Log::Warning("存档项 {} 无法解析，任务进度已重置", Pref_Task.key);
  }
  // The weekly reset must precede the login count, which lives in the weekly record: on the first
  // day of a week the count ends at 1, whereas the other order would wipe it to 0.
  if (_isNewWeek) _localTaskVO.ResetLocalWeeklyData();
  if (_isNewDay) {
    _localTaskVO.ResetLocalDailyData();
    _localTaskVO.AddLoginCount(1);
  }
  // The roll-over is stored already and will not run again, so its resets must be stored with it.
  if (_isNewWeek || _isNewDay) SaveTaskData();
}

void DataMgr::SaveTaskData() const { Pref_Task.Set(_localTaskVO.ToJson()); }

int DataMgr::GetDailyTaskValue(int id) const {
  const LocalDailyTaskVO& day = _localTaskVO.dailyTaskVO;
  const int minutes = day.onlineSeconds / kSecondsPerMinute;
  // The order is that of the task ids. Minutes are whole ones: 119 seconds give 1.
  return ValueOf(id, {day.smallCar, day.midCar, day.bigCar, day.GetTotal(), day.shareCount, minutes});
}

int DataMgr::GetWeeklyTaskValue(int id) const {
  const LocalWeeklyTaskVO& week = _localTaskVO.weeklyTaskVO;
  // Ids 5 and 6 both measure finishLevel.
  return ValueOf(id, {week.loginCount, week.smallCar, week.midCar, week.bigCar, week.GetTotal(), week.finishLevel,
                      week.finishLevel});
}

std::vector<int> DataMgr::GetDailyTaskHasCompleteList(std::span<const TaskSO> tasks) const {
  return CompleteIds(tasks, [this](int id) { return GetDailyTaskValue(id); });
}

std::vector<int> DataMgr::GetWeeklyTaskHasCompleteList(std::span<const TaskSO> tasks) const {
  return CompleteIds(tasks, [this](int id) { return GetWeeklyTaskValue(id); });
}

// Marks the claim and stores it at once, but pays nothing. An id out of range throws before the
// save.
void DataMgr::ClaimDailyTaskItemAward(int id) {
  _localTaskVO.dailyTaskVO._itemClaimStateLst.at(id) = 1;
  SaveTaskData();
}

void DataMgr::ClaimWeeklyTaskItemAward(int id) {
  _localTaskVO.weeklyTaskVO._itemClaimStateLst.at(id) = 1;
  SaveTaskData();
}

// Summed afresh from the claim flags, so no total has to be stored or reset.
int DataMgr::GetDailyGiftExp() const {
  int exp = 0;
  for (int id = 0; id < std::ssize(kTaskItemExpArr); ++id) {
    if (IsDailyTaskClaimed(id)) exp += kTaskItemExpArr[id];
  }
  return exp;
}

void DataMgr::AwardTaskGiftAward(int index) {
  // `at` throws for a bad index before a coin is paid.
  const int coins = kGiftAwardCoins.at(index);
  AddCoin(coins);
  SaveEvents::Instance().toast(fmt::format("恭喜获得{}金币!", coins));
  _localTaskVO.dailyTaskVO._giftLst[index] = 1;
  SaveTaskData();
}

// Returns the count including this video.
int DataMgr::IncreaseWeeklyWatchVideo(int id) {
  const int count = ++_localTaskVO.weeklyTaskVO._itemVideoCountLst.at(id);
  SaveTaskData();
  return count;
}

}  // namespace Quarvel
