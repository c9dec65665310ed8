// A car hits a pedestrian: the somersault, the loss and the revive.
#include "core/Core.h"
#include "play/Car.h"
#include "play/Lot.h"
#include "play/LotDisplay.h"
#include "play/PersonPatrol.h"
#include "play/QuickCheck.h"

namespace Quarvel {
namespace {

/// Of each half of the leap.
constexpr float kLeapLength = 3;
constexpr float kLeapHeight = 2;
constexpr float kLeapSeconds = 1;
// Falling starts 0.02 s before the rise ends, so Roll waits 0.98 + 1 = 1.98 s in all, while the
// somersault tween takes 2 s.
constexpr float kFallDelay = 0.98f;
constexpr Vec3 kSomersault{0, 0, 360};
constexpr float kProbeSeconds = 0.05f;

}  // namespace

Routine Car::HitPerson(Handle<PersonPatrol> person) {
  if (const Handle<LotDisplay> display = LotDisplay::Current()) display->Person0StopWalkCompute();
  person->SetMove(false);
  // OnContact skips a person whose Die is set, so this one cannot be hit again until Revive clears
  // it.
  person->Die = true;
  SoundMgr::Instance->PlayThrustPerson();
  isMove = false;
  rb->kinematic = true;
  ToastUtils::Tips("撞到行人");
  GetLot().GetAllQuarvelThenStopSave();
  SceneRoot::Current()->canToMove = false;
  m_cover = UIMgr::Current().LoadUIRes("HideMask", UIType::Pop);
  m_cover->Stretch();

  co_await Roll(person->GetNode().Position());
  m_cover->Destroy();
  // Revive is a routine that waits, so the lot gets an action that starts it and runs that action
  // if the loss is revived.
  GetLot().Lose({FailType::KillMan, Owned(*this, [this, person] { Start(Revive(person)); }), person->GetNode()});
}

Routine Car::Roll(Vec3 person) {
  // The person's side in the car's own frame picks the direction: a local x of 2 gives +3 in each
  // half, 6 in total; zero or less gives -3.
  const float onwards = GetNode().ToLocal(person).x > 0 ? kLeapLength : -kLeapLength;
  m_realCar->StopTweens();
  m_realCar->SetLocalRotation(kNoRotation);
  m_realCar->RotateBy(kSomersault, 2 * kLeapSeconds);
  m_realCar->LocalMoveBy({onwards, kLeapHeight, 0}, kLeapSeconds);
  co_await Seconds(kFallDelay);
  m_realCar->LocalMoveBy({onwards, -kLeapHeight, 0}, kLeapSeconds).Eased(Ease::InQuad);
  co_await Seconds(kLeapSeconds);
}

Routine Car::Revive(Handle<PersonPatrol> person) {
  m_realCar->StopTweens();
  m_realCar->SetLocalPosition(Vec3{0});
  m_realCar->SetLocalRotation(kNoRotation);
  GetNode().SetPosition(lastStopPos);
  const Handle<QuickCheck> probe = QuickCheck::Inside(*this);
  // allCarsIds is read after this wait, which gives the probe time to register contacts; one id is
  // accepted, two or more mean the place is taken.
  co_await Seconds(kProbeSeconds);

  // Its place has been taken meanwhile, so it leaves.
  if (probe->allCarsIds.size() > 1) {
    GetLot().OnlyRemoveCar(id);
    SetInvincible();
  }
  probe->GetNode().Destroy();
  SceneRoot::Current()->canToMove = true;
  GetLot().SetAllSaveStopCarMove();
  if (const Handle<LotDisplay> display = LotDisplay::Current()) display->GrantReviveBonus();
  person->SetMove(true);
  person->Die = false;
  rb->kinematic = false;
}

}  // namespace Quarvel
