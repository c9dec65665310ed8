/*
 * Lists the building slots as JSON, each with its id, shown state and position in whole pixels,
 * flipped to count from the top-left corner as the driver's points do; without a BuildApp the
 * array is empty.
 */
#include <nlohmann/json.hpp>

#include "city/BuildApp.h"
#include "city/BuildItem.h"
#include "drive/State.h"
#include "drive/View.h"
#include "engine/render/Camera.h"

namespace Quarvel::State {

nlohmann::json Buildings() {
  auto buildings = nlohmann::json::array();
  if (!BuildApp::instance) return buildings;
  for (const BuildItem* slot : BuildApp::instance->place().GetAllBelow<BuildItem>()) {
    const glm::ivec2 point = glm::round(View::Flipped(Camera::Main()->WorldToScreen(slot->GetNode().Position())));
    buildings.push_back({{"id", slot->Id()}, {"state", slot->ShownState()}, {"px", point.x}, {"py", point.y}});
  }
  return buildings;
}

}  // namespace Quarvel::State
