#include "play/MyGameInput.h"

#include "core/SceneRoot.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "play/Car.h"
#include "play/Lot.h"
#include "play/LotDisplay.h"
#include "play/LotTags.h"
#include "play/Swipe.h"

namespace Quarvel {
namespace {

constexpr float kPressReach = 500;
constexpr float kDragReach = 200;

const Node* NodeUnder(Vec2 pointer, float reach, std::string_view layer = {}) {
  const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pointer), reach, layer);
  return hit ? &hit->collider->GetNode() : nullptr;
}

bool MayMove(const Car& car) {
  return SceneRoot::Current()->canToMove && !car.isInline && car.parkState != CarParkState::OutPark &&
         Lot::Current()->MaySwipe(car) && LotDisplay::Current()->HasSteps();
}

}  // namespace

void MyGameInput::OnPointerDown(const PointerEvent& event) {
  beginCheck = true;
  const Node* touched = NodeUnder(event.position, kPressReach);
  Choose(touched);
  // The coin rests, as the display's buttons do, while a win is celebrated or a loss is shown.
  if (touched && touched->tag == AllTag::Coin && Lot::Current()->InPlay()) Lot::Current()->streetCoinTapped();
}

void MyGameInput::OnDrag(const PointerEvent& event) {
  if (beginCheck) Choose(NodeUnder(event.position, kDragReach, AllLayer::Car));
  LotDisplay::Current()->SetFirstMove();
  // The choice stays, so a refused drag tries again as it goes on.
  if (!mSelectedCar || !MayMove(*mSelectedCar)) return;

  Car& car = *std::exchange(mSelectedCar, nullptr);
  if (const auto front = Swipe::Forwards(car.canMove, event.position - event.pressPosition)) car.ToMove(*front);
}

void MyGameInput::Choose(const Node* touched) {
  mSelectedCar = touched ? touched->Get<Car>() : nullptr;
  if (mSelectedCar) beginCheck = false;
}

}  // namespace Quarvel
