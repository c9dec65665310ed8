/*
 * Turns a press and a drag into one slide of a car. The press casts a ray from the main camera and
 * keeps the car it hits; the drag asks Swipe for a direction along that car's axis and calls the
 * matching move. Once a move is given the choice is dropped, so the rest of the drag does nothing.
 */
#include "challenge/hrd/HrdInput.h"

#include "challenge/hrd/HrdCar.h"
#include "challenge/hrd/HrdGame.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "play/LotTags.h"
#include "play/Swipe.h"

namespace Quarvel::Hrd {
namespace {

constexpr float kReach = 200;

bool MayMove() { return HrdGame::Instance->Undecided() && !HrdGame::Instance->carMoving; }

}  // namespace

void HrdInput::OnPointerDown(const PointerEvent& event) {
  m_tSelectCar = nullptr;
  if (!MayMove()) return;
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(event.position), kReach, AllLayer::Car);
  if (hit) m_tSelectCar = hit->collider->GetNode().GetAbove<HrdCar>();
}

void HrdInput::OnDrag(const PointerEvent& event) {
  // Time may have run out, or the car been taken away, since the press.
  if (!m_tSelectCar || !m_tSelectCar->Parked() || !MayMove()) return;
  // Measured from the press and not from the last event, so a slow drag adds up until it is long
  // enough.
  if (UsedDrag(*m_tSelectCar, event.position - event.pressPosition)) m_tSelectCar = nullptr;
}

bool HrdInput::UsedDrag(HrdCar& car, Vec2 delta) {
  const std::optional<bool> upOrLeft = Swipe::Forwards(car.GetMoveType(), delta);
  if (!upOrLeft) return false;
  if (car.GetMoveType() == MoveType::Vertical) {
    *upOrLeft ? car.DownToUp() : car.UpToDown();
  } else {
    *upOrLeft ? car.RightToLeft() : car.LeftToRight();
  }
  return true;
}

}  // namespace Quarvel::Hrd
