#include "drive/State.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/scene/World.h"

namespace Quarvel::State {
namespace {

using nlohmann::json;

json ToJson(const Rect& rect) {
  const glm::ivec2 min = glm::round(rect.min);
  const glm::ivec2 size = glm::ivec2(glm::round(rect.max)) - min;
  return {min.x, min.y, size.x, size.y};
}

json Texts() {
  json texts = json::array();
  for (const View::Label& label : View::Texts()) {
    texts.push_back({{"text", label.text}, {"screen", label.screen}, {"rect", ToJson(label.rect)}});
  }
  return texts;
}

json Buttons() {
  json buttons = json::array();
  for (const View::Target& target : View::Buttons()) {
    buttons.push_back({{"name", target.name},
                       {"screen", target.screen},
                       {"text", target.text},
                       {"rect", ToJson(target.rect)},
                       {"interactable", target.interactable}});
  }
  return buttons;
}

}  // namespace

json Describe(const Driver& driver) {
  json state;
  state["scene"] = World::Instance().Scene().name;
  state["time_scale"] = Time::Scale();
  state["nodes"] = World::Instance().NodeCount();
  state["errors"] = driver.Errors();
  state["screens"] = View::Screens();
  state["texts"] = Texts();
  state["buttons"] = Buttons();

  state["cars"] = json::array();

  state["people"] = json::array();

  state["buildings"] = json::array();
  return state;
}

}  // namespace Quarvel::State
