/*
 * Turns contacts on the exit road into gate and lot actions. GateTrigger::OnContact finds the
 * car's node, checks its tag and passes it to the subclass's OnCar with the nearest Scenery above.
 */
#include "play/GateTriggers.h"

#include "core/Core.h"
#include "engine/physics/Physics.h"
#include "play/Car.h"
#include "play/Express.h"
#include "play/Lot.h"
#include "play/LotTags.h"
#include "play/Scenery.h"

namespace Quarvel {

void GateTrigger::OnContact(BoxCollider& other) {
  Node& car = SceneRoot::Is(SceneId::Hrd) ? *other.GetNode().Parent() : other.GetNode();
  if (car.tag == AllTag::Car) OnCar(car, *GetNode().GetAbove<Scenery>());
}

void PoleUpCheck::OnCar(Node& car, Scenery& scenery) {
  scenery.UpPole();
  const Car* lotCar = car.Get<Car>();
  // A node without a Car component carries the bubble itself.
  Express::Show(Express::Any(Express::kWin), lotCar ? lotCar->RealCar() : car);
}

void NowOutPoleCheck::OnCar(Node&, Scenery& scenery) {
  SoundMgr::Instance->PlayHandrailUp();
  SoundMgr::Instance->Vibrate(true);
  scenery.PlayColorRibbirn3D();
}

void PoleCheck::OnCar(Node&, Scenery& scenery) {
  if (!SceneRoot::Is(SceneId::Main)) return;
  scenery.UpPole();
  SoundMgr::Instance->Vibrate(true);
}

void PoleDownCheck::OnCar(Node&, Scenery& scenery) {
  if (SceneRoot::Is(SceneId::Main)) scenery.DownPole();
}

void ExitCheck::OnCar(Node& car, Scenery&) {
  if (!SceneRoot::Is(SceneId::Main)) return;
  car.Require<Car>().CarDie();
  // This count drives the celebration: the last car off also wins the lot if it is still being
  // played.
  Lot::Current()->DecreaseAndCheckCarNums();
}

}  // namespace Quarvel
