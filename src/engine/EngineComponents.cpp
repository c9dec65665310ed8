/*
 * Fills a new component registry with the engine's own component types, each under a string equal
 * to its class name.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/render/Sun.h"
#include "engine/render/Tiling.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Motion.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Quarvel {

// A Runtime holds its registry as a member, so this runs for each Runtime, before `running` is
// set. Nothing here may call `Runtime::Instance()`, which would throw.
ComponentRegistry::ComponentRegistry() {
  // Renaming a class does not change its string.
  Add<Camera>("Camera");
  Add<Fxaa>("Fxaa");
  Add<Mesh>("Mesh");
  Add<Particles>("Particles");
  Add<Sun>("Sun");
  Add<Tiling>("Tiling");
  Add<Motion>("Motion");

  Add<AudioSource>("AudioSource");

  Add<Body>("Body");
  Add<BoxCollider>("BoxCollider");
  Add<Interpolated>("Interpolated");

  Add<Button>("Button");
  Add<Canvas>("Canvas");
  Add<CanvasGroup>("CanvasGroup");
  Add<Graphic>("Graphic");
  Add<GridLayout>("GridLayout");
  Add<Image>("Image");
  Add<Mask>("Mask");
  Add<ScreenLayer>("ScreenLayer");
  Add<ScrollView>("ScrollView");
  Add<Shape>("Shape");
  Add<Slider>("Slider");
  Add<Text>("Text");
  Add<Toggle>("Toggle");
  Add<ToggleGroup>("ToggleGroup");
}

}  // namespace Quarvel
