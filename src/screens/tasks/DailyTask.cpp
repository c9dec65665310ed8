/*
 * Draws the points bar and the three gift boxes from DataMgr. UpdateUI is the one full redraw: it
 * runs on the first frame, after a box is claimed and when a DailyItem has paid. Pulses and the
 * star's flight outlast a redraw, so the code checks or stops them before starting new ones.
 */
#include "screens/tasks/DailyTask.h"

#include "core/Core.h"

namespace Quarvel {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.4f;
constexpr float kFlightSeconds = 1;
constexpr float kLandedScale = 0.01f;

bool IsOpened(int box) { return DataMgr::Instance->GetDailyGiftStateList().at(box) > 0; }

// Reaching the threshold exactly is enough, and an opened box does not open again.
bool CanOpen(int box) { return !IsOpened(box) && DataMgr::Instance->GetDailyGiftExp() >= DataMgr::kExpArr.at(box); }

}  // namespace

void DailyTask::Bind(Fields& fields) {
  fields("TotalExp", TotalExp);
  fields("m_imgTotalFg", m_imgTotalFg);
  fields("m_lbTotal", m_lbTotal);
  fields("m_rtAnimExp", m_rtAnimExp);
  for (int index = 0; index < std::ssize(m_boxes); ++index) {
    // Boxes count from 0 here and from 1 in the layout: index 0 binds "Btn_Box1" and
    // "sp_GiftOpen1".
    const std::string button = fmt::format("Btn_Box{}", index + 1);
    fields(button + "/Icon", m_boxes[index].picture);
    fields(button + "/RedPoint", m_boxes[index].redPoint);
    fields(fmt::format("sp_GiftOpen{}", index + 1), m_boxes[index].opened);
    UIExtend::Excute(fields, button, [this, index] { ClaimGift(index); });
  }
}

void DailyTask::UpdateUI() {
  for (int index = 0; index < std::ssize(m_boxes); ++index) ShowBox(index);
  const int exp = DataMgr::Instance->GetDailyGiftExp();
  // Divided as floats, since 35 / 100 in integers would leave the bar empty instead of at 0.35.
  m_imgTotalFg->SetValue(static_cast<float>(exp) / static_cast<float>(TotalExp));
  m_lbTotal->text = std::to_string(exp);
}

void DailyTask::ShowBox(int index) {
  Box& box = m_boxes[index];
  Node& icon = box.picture->GetNode();
  box.redPoint->SetActive(CanOpen(index));
  if (IsOpened(index)) {
    box.pulse.Stop();
    // The pulse may stop at any size up to 1.1, so the scale is put back.
    icon.SetLocalScale(1);
    box.picture->sprite = box.opened;
  } else if (CanOpen(index) && !box.pulse.Running()) {
    // Started only when none is running, as each redraw comes through here.
    box.pulse = icon.ScaleTo(kPulseScale, kPulseSeconds).RealTime().Loop(Tween::Looping::BackAndForth);
  }
}

void DailyTask::ClaimGift(int index) {
  // The button can be tapped whatever the box's state, so a tap on a box that is not ready ends
  // here.
  if (!CanOpen(index)) return;
  DataMgr::Instance->AwardTaskGiftAward(index);
  DontDestroy::Instance->ExecuteCoinChangeEvent();
  UpdateUI();
}

void DailyTask::ExpAnimMove(Vec3 worldPos, Action callback) {
  const Rect bar = m_imgTotalFg->GetNode().WorldRect();
  // A bar from x = 100 to 300 with a value of 0.35 gives x = 170.
  const Vec3 target{glm::mix(bar.min.x, bar.max.x, m_imgTotalFg->Value()), bar.Center().y, 0};
  Node& star = *m_rtAnimExp;
  // One star serves all flights, and the tweens of an earlier one would pull against the new ones.
  star.StopTweens();
  star.SetActive(false);  // Drops the trail of a flight that is cut short.
  star.SetPosition(worldPos);
  star.SetLocalScale(1);
  star.SetActive(true);
  star.ScaleTo(kLandedScale, kFlightSeconds).Eased(Ease::InBack).RealTime();
  // The callback is moved into the closure because it has to outlive this call.
  star.MoveTo(target, kFlightSeconds).RealTime().Then([&star, callback = std::move(callback)] {
    star.SetActive(false);
    if (callback) callback();
  });
}

}  // namespace Quarvel
