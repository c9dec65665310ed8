/*
 * Decides which hub buttons carry a red point, each from the state at the moment of the call.
 * OnCreate subscribes each point to its own signal: the task point follows HomePanel's redraws,
 * while the others follow events of DontDestroy and are also set once on the first frame.
 */
#include "screens/hub/HubRedPoints.h"

#include "core/Core.h"
#include "save/TempLocalData.h"
#include "screens/App.h"
#include "screens/level/HomePanel.h"
#include "screens/welfare/FuliDialog.h"

namespace Quarvel {
namespace {

constexpr int kRankHintLevel = 3;

bool SomeGiftBoxWaits(const DataMgr& data) {
  for (std::size_t box = 0; box < DataMgr::kExpArr.size(); ++box) {
    // A box counts when its threshold is reached and its state is still 0; one such box is enough.
    if (data.GetDailyGiftExp() >= DataMgr::kExpArr[box] && data.GetDailyGiftStateList()[box] == 0) return true;
  }
  return false;
}

bool SomeTaskWaits(const DataMgr& data) {
  // The lists hold completed tasks, and all_of is true of an empty list, so with nothing completed
  // no task waits.
  return !std::ranges::all_of(data.GetDailyTaskHasCompleteList(App::instance->DailyTasksArr),
                              [&](int id) { return data.IsDailyTaskClaimed(id); }) ||
         !std::ranges::all_of(data.GetWeeklyTaskHasCompleteList(App::instance->WeeklyTasksArr),
                              [&](int id) { return data.IsWeeklyTaskClaimed(id); });
}

}  // namespace

void HubRedPoints::Bind(Fields& fields) {
  fields("taskRedPoint", taskRedPoint);
  fields("m_objRankRedPoint", m_objRankRedPoint);
  fields("m_objChallengeRedPoint", m_objChallengeRedPoint);
  fields("m_objFuliRedPoint", m_objFuliRedPoint);
}

void HubRedPoints::OnCreate() {
  DontDestroy& hub = *DontDestroy::Instance;
  Listen(GetNode().Require<HomePanel>().redrawn, [this] { UpdateTaskRedPoint(); });
  Listen(hub.RankRedpointEvent, [this] { UpdateRankPoint(); });
  Listen(hub.ChallengeRedpointEvent, [this] { UpdateChallengeRedPoint(); });
  Listen(hub.FuliRedPointEvent, [this] { UpdateFuliRedPoint(); });
}

void HubRedPoints::OnFirstFrame() {
  // The task point is not set here: HomePanel raises redrawn in its own first frame.
  UpdateRankPoint();
  UpdateChallengeRedPoint();
  UpdateFuliRedPoint();
}

void HubRedPoints::UpdateTaskRedPoint() const {
  taskRedPoint->SetActive(SomeTaskWaits(*DataMgr::Instance) || SomeGiftBoxWaits(*DataMgr::Instance));
}

void HubRedPoints::UpdateRankPoint() const {
  // All three must hold: no user info yet, level 3 or higher, and the daily hint flag not set.
  m_objRankRedPoint->SetActive(!MyPlatformUtils::Statics().sHasAuthUserInfo &&
                               DataMgr::Instance->GetLevel() >= kRankHintLevel &&
                               !TempLocalData::HasTipRankWhenUnAuthDaily.Get());
}

void HubRedPoints::UpdateChallengeRedPoint() const {
  m_objChallengeRedPoint->SetActive(DataMgr::Instance->HasUnPlayTZSLevels(DataMgr::Instance->GetLevel()));
}

void HubRedPoints::UpdateFuliRedPoint() const { m_objFuliRedPoint->SetActive(FuliDialog::ShareWaits()); }

}  // namespace Quarvel
