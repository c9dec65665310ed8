/*
 * Ties each decoration class to the name under which a template asks for it, so a new decoration
 * needs an include and a line here.
 */
#include "play/decorations/Components.h"

#include "engine/scene/Instantiate.h"
#include "play/decorations/Balloon.h"
#include "play/decorations/BoatMove.h"
#include "play/decorations/CakeJump.h"
#include "play/decorations/CloudControl.h"
#include "play/decorations/FlowerMove.h"
#include "play/decorations/RacingCar.h"
#include "play/decorations/SeaWave.h"
#include "play/decorations/Wave.h"

namespace Quarvel {

void RegisterDecorations(ComponentRegistry& registry) {
  registry.Add<Balloon>("Balloon");
  registry.Add<BoatMove>("BoatMove");
  registry.Add<CakeJump>("CakeJump");
  registry.Add<CloudControl>("CloudControl");
  registry.Add<FlowerMove>("FlowerMove");
  registry.Add<RacingCar>("RacingCar");
  registry.Add<SeaWave>("SeaWave");
  // A second name for the same class; templates using either get the same behaviour.
  registry.Add<SeaWave>("SeaWave1");
  registry.Add<Wave>("Wave");
}

}  // namespace Quarvel
