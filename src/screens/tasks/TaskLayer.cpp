/*
 * Shows how long the task week still runs, and leads back to the home panel when the window
 * closes. The first frame works out the remaining seconds and starts a countdown that rewrites one
 * label each second.
 */
#include "screens/tasks/TaskLayer.h"

#include "core/Core.h"
#include "screens/level/HomePanel.h"

namespace Quarvel {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

std::string TaskLayer::RestTimeText(std::int64_t seconds) {
  if (seconds <= 0) return "剩余时间 00分00秒";
  // 190800 seconds are 2 days with 18000 seconds over, which reads 2天05小时.
  if (seconds >= kDay) return fmt::format("剩余时间 {}天{:02}小时", seconds / kDay, seconds % kDay / kHour);
  if (seconds >= kHour) return fmt::format("剩余时间 {:02}小时{:02}分钟", seconds / kHour, seconds % kHour / kMinute);
  return fmt::format("剩余时间 {:02}分钟{}秒", seconds / kMinute, seconds % kMinute);
}

void TaskLayer::Bind(Fields& fields) {
  fields("m_lbWeeklyRestTime", m_lbWeeklyRestTime);
  UIExtend::Excute(fields, "Btn_Close", [this] { Btn_Close(); });
}

void TaskLayer::OnFirstFrame() {
  const std::int64_t weekEnd = DataMgr::Instance->WeekBeginTimeMs() + MyTimeUtils::kWeekMs;
  Start(CountDown((weekEnd - MyTimeUtils::Now()) / 1000));
  DontDestroy::Instance->ToSeeTable();
}

Routine TaskLayer::CountDown(std::int64_t seconds) {
  // The body runs before the test, so even a week that is already over gets its zero text once.
  do {
    m_lbWeeklyRestTime->text = RestTimeText(--seconds);
    co_await RealSeconds(1);
  } while (seconds > 0);
}

void TaskLayer::Btn_Close() {
  GetNode().Destroy();
  HomePanel::Instance->FreshShowData(false);
}

}  // namespace Quarvel
