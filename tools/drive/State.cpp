/*
 * Answers the driver's question about what the running game now holds. Describe gathers the
 * scene's name, the time scale, the node and error counts and the lists made by the helpers before
 * it. Texts and buttons come from View, while cars, people and the coin are found by searching the
 * scene. Everything is read afresh at each call, and nothing is kept between calls.
 */
#include "drive/State.h"

#include <nlohmann/json.hpp>

#include "challenge/hrd/HrdCar.h"
#include "drive/Driver.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "play/Car.h"
#include "play/PersonPatrol.h"

namespace Quarvel::State {
namespace {

using nlohmann::json;

// Rounds the two corners and subtracts, so that rectangles that share an edge still share it in
// whole pixels: from 10.4 to 20.6 gives x 10 and width 21 - 10 = 11.
json ToJson(const Rect& rect) {
  const glm::ivec2 min = glm::round(rect.min);
  const glm::ivec2 size = glm::ivec2(glm::round(rect.max)) - min;
  // Four plain numbers make a JSON array, while the lists of string-led pairs below make objects.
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

// Both kinds of car pass through here, so their entries have the same keys. x and z are in the
// world; px and py are pixels from the top-left corner, like the rectangles.
json CarState(int id, MoveType axis, int cells, Vec3 position, bool parked, bool moving) {
  const Vec2 point = View::Flipped(Camera::Main()->WorldToScreen(position));
  return {{"id", id},        {"axis", axis == MoveType::Horizontal ? "x" : "z"},
          {"cells", cells},  {"x", position.x},
          {"z", position.z}, {"px", point.x},
          {"py", point.y},   {"parked", parked},
          {"moving", moving}};
}

json Cars() {
  // Indexed by the number behind carScale: 0 gives 5 cells, 1 gives 4 and 2 gives 3. A new scale
  // needs its entry here.
  constexpr std::array kCells{5, 4, 3};
  Node& scene = World::Instance().Scene();
  json cars = json::array();
  for (const Car* car : scene.GetAllBelow<Car>()) {
    cars.push_back(CarState(car->id, car->canMove, kCells[static_cast<int>(car->carScale)], car->Position(),
                            car->parkState == CarParkState::InPark, car->UnderWay() || car->BackingOff()));
  }
  for (const Hrd::HrdCar* car : scene.GetAllBelow<Hrd::HrdCar>()) {
    cars.push_back(CarState(car->Id(), car->GetMoveType(), car->Length(), car->GetNode().Position(), car->Parked(),
                            car->Moving()));
  }
  return cars;
}

json People() {
  json people = json::array();
  for (const PersonPatrol* person : World::Instance().Scene().GetAllBelow<PersonPatrol>()) {
    const Vec3 position = person->GetNode().Position();
    people.push_back({{"x", position.x}, {"z", position.z}});
  }
  return people;
}

/// The street coin's screen point while it shows, else null.
json StreetCoin() {
  Node* holder = World::Instance().Scene().Find("nowJumpCoin");
  const Node* coin = holder ? holder->Find("金币") : nullptr;
  if (!coin || !coin->Active()) return nullptr;
  const Vec2 point = View::Flipped(Camera::Main()->WorldToScreen(coin->Position()));
  return {{"px", point.x}, {"py", point.y}};
}

}  // namespace

json Describe(const Driver& driver) {
  json state;
  state["scene"] = World::Instance().Scene().name;
  state["time_scale"] = Time::Scale();
  state["nodes"] = World::NodeCount();
  state["errors"] = driver.Errors();
  state["screens"] = View::Screens();
  state["texts"] = Texts();
  state["buttons"] = Buttons();

  state["cars"] = Cars();

  state["people"] = People();
  state["street_coin"] = StreetCoin();

  state["buildings"] = Buildings();
  return state;
}

}  // namespace Quarvel::State
