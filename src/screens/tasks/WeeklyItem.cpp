/*
 * Supplies the weekly side of a task row: which catalogue it reads, where its progress and claim
 * are kept, and what it pays. Progress, claim and watched videos are looked up in DataMgr by the
 * task's id, so the item keeps no counts of its own.
 */
#include "screens/tasks/WeeklyItem.h"

#include "core/Core.h"
#include "screens/App.h"

namespace Quarvel {

void WeeklyItem::Bind(Fields& fields) {
  TaskItem::Bind(fields);
  fields("Btn_Video/Label", m_lbVideo);
}

std::span<const TaskSO> WeeklyItem::Catalogue() const { return App::instance->WeeklyTasksArr; }

std::span<const char* const> WeeklyItem::VideoReasons() const {
  using namespace MyAdType2;
  // Static, because the returned span only points at the array, which must outlive the call.
  static constexpr std::array kReasons{WeeklyLoginCount, WeeklyCar1000,  WeeklyCar400,  WeeklyCar350,
                                       WeeklyCar2000,    WeeklyLevel100, WeeklyLevel150};
  return kReasons;
}

int WeeklyItem::Progress() const { return DataMgr::Instance->GetWeeklyTaskValue(m_TaskSO.id); }

bool WeeklyItem::Claimed() const { return DataMgr::Instance->IsWeeklyTaskClaimed(m_TaskSO.id); }

void WeeklyItem::Pay() {
  DataMgr::Instance->ClaimWeeklyTaskItemAward(m_TaskSO.id);
  DataMgr::Instance->AddCoin(m_TaskSO.coin);
  DontDestroy::Instance->ExecuteCoinChangeEvent();
  ToastUtils::Tips(fmt::format("恭喜获得 {} 金币", m_TaskSO.coin));
}

bool WeeklyItem::CountVideo() {
  // Counts the video first and compares afterwards: with a videoCount of 3, the third video
  // returns true.
  return DataMgr::Instance->IncreaseWeeklyWatchVideo(m_TaskSO.id) >= m_TaskSO.videoCount;
}

void WeeklyItem::Draw() const {
  TaskItem::Draw();
  m_lbVideo->text =
      fmt::format("({}/{})", DataMgr::Instance->GetWeeklyWatchedVideoCount(m_TaskSO.id), m_TaskSO.videoCount);
}

}  // namespace Quarvel
