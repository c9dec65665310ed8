/*
 * Runs the tutorial from one counter, `_tutorIndex`. TriggerTutorial shows the step it stands at
 * and sets the hand moving. FinishTutorial raises it and, after a short delay, calls
 * TriggerTutorial for the next step. When no step is left, or the step's car is gone, End clears
 * the game's `inTutorial` and destroys the node.
 */
#include "challenge/hrd/HrdTutorial.h"

#include "challenge/hrd/HrdCar.h"
#include "challenge/hrd/HrdGame.h"
#include "challenge/hrd/HrdLevel.h"
#include "core/Core.h"
#include "core/Follow.h"

namespace Quarvel::Hrd {
namespace {

constexpr std::array<const char*, HrdTutorial::kMaxCount> kTipArr{"滑动手指,移动车辆", "再次移动车辆,让出生命通道",
                                                                  "将救护车开出停车场"};
// In the order of `kTipArr`. A car is found by its cell alone, so each entry must match where that
// car stands when its step begins.
constexpr std::array<Cell, HrdTutorial::kMaxCount> kCars{{{3, 2}, {2, 4}, {2, 0}}};

// Seconds. The next step follows on the real clock, whether or not the game's is held.
constexpr float kStepDelay = 0.1f;
constexpr float kSwipeTime = 1;
constexpr float kSwipePause = 0.1f;
constexpr float kBlinkTime = 1;

}  // namespace

void HrdTutorial::Bind(Fields& fields) {
  fields("m_objOPs", m_objOPs);
  fields("m_lbTip", m_lbTip);
}

Cell HrdTutorial::GetCanMoveIndex() const {
  if (_tutorIndex >= kMaxCount) throw std::out_of_range(fmt::format("====> _tutorIndex:{} 越界!", _tutorIndex));
  return kCars[_tutorIndex];
}

void HrdTutorial::TriggerTutorial() {
  // The index is tested first because GetCanMoveIndex throws once all the steps are done.
  const HrdCar* car = _tutorIndex < kMaxCount ? HrdGame::Instance->Level().GetCarByIndex(GetCanMoveIndex()) : nullptr;
  if (!car) return End();

  m_lbTip->text = kTipArr[_tutorIndex];
  for (int i = 0; i < kMaxCount; ++i) m_objOPs.at(i)->SetActive(i == _tutorIndex);
  Node& group = *m_objOPs[_tutorIndex];
  Follow::Place(group, car->GetNode().Position());
  Start(MoveHand(group.At("hand"), group.At("start").AnchoredPosition(), group.At("end").AnchoredPosition()));
}

void HrdTutorial::FinishTutorial() {
  // The counter rises before the delay, so PointsAt and OnFrame already go by the next step while
  // the old hint still shows. After the last step it is 3, OnFrame does nothing, and the delayed
  // call ends the tutorial.
  ++_tutorIndex;
  MyBehaviourExt::DelayRun(*this, kStepDelay, [this] { TriggerTutorial(); });
}

void HrdTutorial::OnFrame() {
  if (_tutorIndex < kMaxCount && !HrdGame::Instance->Level().GetCarByIndex(GetCanMoveIndex())) End();
}

void HrdTutorial::End() const {
  HrdGame::Instance->inTutorial = false;
  GetNode().Destroy();
}

Routine HrdTutorial::MoveHand(Handle<Node> rtHand, Vec2 begin, Vec2 end) {
  while (true) {
    rtHand->SetAnchoredPosition(begin);
    co_await rtHand->AnchoredMoveTo(end, kSwipeTime);
    co_await Seconds(kSwipePause);
  }
}

Routine HrdTutorial::AsyncBlinkAnim() {
  for (bool shown = true;; shown = !shown) {
    m_lbTip->GetNode().SetActive(shown);
    co_await Seconds(kBlinkTime);
  }
}

}  // namespace Quarvel::Hrd
