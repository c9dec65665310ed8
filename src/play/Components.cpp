/*
 * Ties component classes to the strings by which templates name them. Of the gate triggers,
 * ExitCheck, PoleCheck and PoleDownCheck are registered here, while PoleUpCheck and
 * NowOutPoleCheck are not. A template has to use the exact string given here, whatever the class
 * is called.
 */
#include "play/Components.h"

#include "engine/scene/Instantiate.h"
#include "play/ArrowPop.h"
#include "play/Car.h"
#include "play/CarSway.h"
#include "play/ControlPole.h"
#include "play/Express.h"
#include "play/GateTriggers.h"
#include "play/MyGameInput.h"
#include "play/PackJumpCoin.h"
#include "play/SmokeControl.h"
#include "play/Wall.h"

namespace Quarvel {

void RegisterPlayComponents(ComponentRegistry& registry) {
  registry.Add<ArrowPop>("ArrowPop");
  registry.Add<Car>("Car");
  registry.Add<CarSway>("CarSway");
  registry.Add<ControlPole>("ControlPole");
  registry.Add<ExitCheck>("ExitCheck");
  registry.Add<Express>("Express");
  registry.Add<MyGameInput>("MyGameInput");
  registry.Add<PackJumpCoin>("PackJumpCoin");
  registry.Add<PoleCheck>("PoleCheck");
  registry.Add<PoleDownCheck>("PoleDownCheck");
  registry.Add<SmokeControl>("SmokeControl");
  registry.Add<Wall>("Wall");
}

}  // namespace Quarvel
