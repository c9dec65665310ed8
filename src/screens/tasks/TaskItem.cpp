/*
 * Runs a task row whose data and payment come from the subclass. The bound id picks the task from
 * Catalogue on the first frame, and Draw then shows the claim button, the video button or the
 * claimed mark.
 */
#include "screens/tasks/TaskItem.h"

#include "core/Core.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {

void TaskItem::Bind(Fields& fields) {
  fields("id", m_TaskSO.id);
  fields("m_lbExp", m_lbExp);
  fields("m_imgJd", m_imgJd);
  fields("m_imgJd/Label", m_lbJd);
  fields("Btn_Claim", m_objBtnClaim);
  fields("Btn_Video", m_objBtnVideo);
  fields("m_objClaimed", m_objClaimed);
  fields("m_lbDesc", m_lbDesc);
  UIExtend::Excute(fields, "Btn_Claim", [this] { Claim(); });
  UIExtend::Excute(fields, "Btn_Video", [this] { Btn_Video(); });
}

void TaskItem::OnFirstFrame() {
  const std::span<const TaskSO> tasks = Catalogue();
  const auto task = std::ranges::find(tasks, m_TaskSO.id, &TaskSO::id);
  // A row whose id is not in the catalogue removes itself.
  if (task == tasks.end()) return GetNode().Destroy();
  m_TaskSO = *task;
  m_lbExp->text = std::to_string(Prize());
  m_lbDesc->text = m_TaskSO.Description();
  Draw();
}

void TaskItem::Draw() const {
  const bool complete = Progress() >= m_TaskSO.total;
  // Progress past the total fills the bar to 1, while the label still shows, say, "12/10".
  m_imgJd->SetValue(complete ? 1 : static_cast<float>(Progress()) / static_cast<float>(m_TaskSO.total));
  m_lbJd->text = fmt::format("{}/{}", Progress(), m_TaskSO.total);
  m_objClaimed->SetActive(Claimed());
  m_objBtnClaim->SetActive(!Claimed() && complete);
  m_objBtnVideo->SetActive(!Claimed() && !complete);
}

void TaskItem::Btn_Video() {
  const auto reasons = VideoReasons();
  // With five reasons, id 7 takes index 4. The list must not be empty, or size() - 1 would wrap
  // around.
  const char* reason = reasons[std::min<std::size_t>(m_TaskSO.id, reasons.size() - 1)];
  MyPlatformUtils::PlayVideo(*this, Rewards::MainVideo(reason), [this] { CountVideo() ? Claim() : Draw(); });
}

void TaskItem::Claim() {
  // Checked again here, so that a repeated tap or a video that ends late does not pay twice.
  if (!Claimed()) Pay();
  Draw();
}

}  // namespace Quarvel
