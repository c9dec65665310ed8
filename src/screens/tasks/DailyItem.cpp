/*
 * Supplies TaskItem with the daily list, and with progress and claims kept in DataMgr under the
 * task's id. Pay records the claim, then has the DailyTask page above redraw itself.
 */
#include "screens/tasks/DailyItem.h"

#include "core/Core.h"
#include "screens/App.h"
#include "screens/tasks/DailyTask.h"

namespace Quarvel {

void DailyItem::Bind(Fields& fields) {
  TaskItem::Bind(fields);
  fields("PrizeIcon", m_rtExpIcon);
}

std::span<const TaskSO> DailyItem::Catalogue() const { return App::instance->DailyTasksArr; }

std::span<const char* const> DailyItem::VideoReasons() const {
  using namespace MyAdType2;
  // Static, because the returned span only points at the array.
  static constexpr std::array kReasons{DailyTask140, DailyTask70, DailyTask50, DailyTask350, DailyTask10Min};
  return kReasons;
}

int DailyItem::Progress() const { return DataMgr::Instance->GetDailyTaskValue(m_TaskSO.id); }

bool DailyItem::Claimed() const { return DataMgr::Instance->IsDailyTaskClaimed(m_TaskSO.id); }

void DailyItem::Pay() {
  DataMgr::Instance->ClaimDailyTaskItemAward(m_TaskSO.id);
  ToastUtils::Tips(fmt::format("经验 +{}", m_TaskSO.exp));
  if (auto* page = GetNode().GetAbove<DailyTask>()) {
    // Must precede the flight, which aims at the end of the bar's filled part. Without a page
    // above, the claim is still recorded.
    page->UpdateUI();
    page->ExpAnimMove(m_rtExpIcon->Position());
  }
}

}  // namespace Quarvel
