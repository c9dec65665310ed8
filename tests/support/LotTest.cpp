/*
 * Prepares a level, brings the game to the point where its cars can be swiped, and translates
 * between cells, world and screen. A drawn lot is written as level and camera assets, which must
 * happen before the game starts; EnterLevel then sets the save, starts the game and calls Uncover.
 */
#include "support/LotTest.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "levels/CameraFit.h"
#include "levels/Picture.h"
#include "play/LotDisplay.h"

namespace Quarvel {
namespace {

constexpr double kCameraSeconds = 1.1;
constexpr Vec3 kRoof{0, 1.6f, 0};
constexpr float kSwipePixels = 40;

}  // namespace

void LotTest::DrawLevel(std::string_view picture, Levels::Limits limits, int level) {
  const Levels::Layout layout = Levels::ParsePicture(picture);
  const Vec3 camera = Levels::CameraPosition(layout, Levels::LotKind::kMain);
  WriteAsset(fmt::format("levels/lv_{}.json", level), Levels::LevelRecord(layout, level, limits).dump());
  WriteAsset("cameras/main.json", Levels::CameraTableRecord({{level, camera}, {level + 1, camera}}).dump());
}

void LotTest::EnterLevel(int level) {
  SetPref("LevelSign", level);
  SetPref("NewYearSignInNumsSign", DataMgr::kSignInDays);
  StartInMainScene();
  Uncover();
}

void LotTest::EnterLot(std::string_view picture, Levels::Limits limits) {
  DrawLevel(picture, limits);
  EnterLevel(kDrawnLevel);
}

void LotTest::Uncover() {
  const auto clear = [] {
    for (const UIType layer : {UIType::Panel, UIType::Pop}) {
      for (Node* screen : UIMgr::Current().Layer(layer).Children()) {
        if (screen->name != "ArrowPop") screen->Destroy();
      }
    }
    LotDisplay::Current()->ShowSelf(true);
    LotDisplay::Current()->NextGame();
  };
  // A dialog that opens by itself may have paused the camera's flight.
  for (int round = 0; round < 2; ++round) {
    Wait(kCameraSeconds);
    clear();
  }
  losses.clear();
  TheLot().lost.Disconnect(TheLot());
  // Uncover can run again on the same lot; without this, each loss would be recorded twice.
  TheLot().lost.Disconnect(m_listener);
  TheLot().lost.Connect(m_listener, [this](const Loss& loss) { losses.push_back(loss); });
}

Vec3 LotTest::CellAt(int x, int z) {
  // Half a cell is added to reach the middle: cell 2, 3 lies 2.5 and 3.5 from the usual origin.
  // The second component becomes the world's z.
  const Vec2 middle = Vec2{Levels::Layout::kUsualOrigin + glm::ivec2{x, z}} + 0.5f;
  return {middle.x, 0, middle.y};
}

Handle<Car> LotTest::CarAt(int x, int z) {
  for (Car* car : TheLot().Cars()) {
    // Any cell under a long car finds it, not just the one at its centre.
    if (car->Ground().Contains(OnGround(CellAt(x, z)))) return car;
  }
  throw std::runtime_error(fmt::format("no car covers the cell {}, {}", x, z));
}

Vec2 LotTest::PointOf(Vec3 world) { return View::Flipped(Camera::Main()->WorldToScreen(world)); }

void LotTest::Swipe(const Handle<Car>& car, Vec3 direction) {
  const Vec3 roof = car->Position() + kRoof;
  const Vec2 from = PointOf(roof);
  // The ground direction is projected through the camera and then normalized, so the drag is 40
  // pixels long however far away the car is.
  Drive().Drag(from, from + Normalized(PointOf(roof + direction) - from) * kSwipePixels, 1);
}

void LotTest::WaitForRest(Place place) {
  const auto restless = [](const Car* car) {
    // Cars in the state FullOutPark are left out, even if they still move.
    return car->parkState != CarParkState::FullOutPark && (car->UnderWay() || car->BackingOff() || car->isInline);
  };
  WaitUntil([&] { return std::ranges::none_of(TheLot().Cars(), restless); }, kPatience, place);
}

}  // namespace Quarvel
