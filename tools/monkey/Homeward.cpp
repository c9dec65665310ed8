/*
 * Both Reach methods run the same bounded loop: test for the goal, and if it is not met let Step
 * press something and wait, then test again. ReachLevel tests by swiping cars through TryACar,
 * which changes the lot, while ReachMainLevel only looks, through AllCarsInReach. Points go from
 * the world through OnScreen to the driver, and Reachable checks them before a swipe is spent. The
 * driver and the random source belong to the caller, so each choice here also moves on the
 * caller's random sequence.
 */
#include "monkey/Homeward.h"

#include <fmt/ranges.h>

#include "challenge/hrd/HrdCar.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "play/Car.h"

namespace Quarvel::Monkey {
namespace {

/// The buttons that close, leave, go back or start, in the order in which they are tried.
constexpr std::string_view kWayBack[] = {
    "Btn_CloseVideo", "StartBtn",   "startBtn",      "closeBtn",          "Btn_Close",
    "CloseBtn",       "close",      "back",          "backBtn",           "returnBtn",
    "Exit",           "exitButton", "Btn_ClosePage", "m_objBtnLeftClose", "m_objBtnRightClose",
    "Btn_OK",         "nextBtn",    "getBtn",        "Btn_GuideMask",
};
constexpr float kRoofHeight = 1.2f;
constexpr float kSwipePixels = 90;
constexpr int kFramesToAnswer = 20;
// Counts only cars that passed the reach test; covered or moving ones cost no swipe and are not
// counted.
constexpr int kMostCarsToTry = 8;
constexpr double kPause = 0.5;

/// A swipe that starts there reaches the lot: nothing covers it but the surface that takes the lot's swipes.
bool Reachable(Vec2 point) {
  // OnScreen has already flipped the point for the driver; the rectangle and the ray need it
  // flipped back.
  const Vec2 screen = View::Flipped(point);
  if (!Rect{Vec2{0}, ScreenSize()}.Contains(screen) || Runtime::Instance().Cover()) return false;
  const std::vector<Node*> hits = Input::RaycastAll(screen);
  return hits.empty() || hits.front()->name == "InputSurface";
}

// Needs a main camera, so callers test Camera::Main() first, and again after frames have run.
Vec2 OnScreen(Vec3 point) { return View::Flipped(Camera::Main()->WorldToScreen(point)); }

}  // namespace

std::string DescribeView() {
  std::vector<std::string> buttons;
  for (const View::Target& target : View::Buttons()) buttons.push_back(target.screen + "/" + target.name);
  return fmt::format("scene {}; time scale {}; {}screens: {}; buttons: {}", World::Instance().Scene().name,
                     Time::Scale(), Runtime::Instance().Cover() ? "a video plays; " : "",
                     fmt::join(View::Screens(), ", "), fmt::join(buttons, ", "));
}

bool Homeward::TryACar() {
  if (!Camera::Main()) return false;
  // A car answers a swipe along its axis, the one way or the other; in the first lesson only the car shown does.
  // Swipes run frames, in which any car may go: hence handles.
  std::vector<Handle<Car>> cars;
  for (Car* car : World::Instance().Scene().GetAllBelow<Car>()) cars.emplace_back(car);
  m_random.Shuffle(cars);
  int tried = 0;
  for (const Handle<Car>& car : cars) {
    if (!car || !Camera::Main() || car->parkState != CarParkState::InPark || car->UnderWay() || car->BackingOff()) {
      continue;
    }
    const Vec3 roof = car->Position() + kUp * kRoofHeight;
    if (!Reachable(OnScreen(roof))) continue;
    // Ends only the search among lot cars; the grid pieces below still get their turn.
    if (++tried > kMostCarsToTry) break;
    const Vec3 along = car->canMove == MoveType::Horizontal ? kRight : kForward;
    for (const Vec3 way : {along, -along}) {
      if (!car || !Camera::Main()) break;
      Swipe(roof, way);
      // The state is read before each further frame, so an answer during the drag itself counts at
      // once. A car that vanishes is no answer: the frames run out and the next way is skipped.
      for (int frame = 0; frame < kFramesToAnswer; ++frame, m_driver.Frames(1)) {
        if (car && (car->UnderWay() || car->BackingOff() || car->parkState != CarParkState::InPark)) return true;
      }
    }
  }
  std::vector<Handle<Hrd::HrdCar>> pieces;
  for (Hrd::HrdCar* car : World::Instance().Scene().GetAllBelow<Hrd::HrdCar>()) pieces.emplace_back(car);
  for (const Handle<Hrd::HrdCar>& car : pieces) {
    if (!car || !Camera::Main() || !car->Parked() || car->Moving()) continue;
    const Vec3 centre = car->GetNode().Position();
    if (!Reachable(OnScreen(centre))) continue;
    const Vec3 along = car->GetMoveType() == MoveType::Horizontal ? kRight : kForward;
    for (const Vec3 way : {along, -along}) {
      if (!car || !Camera::Main()) break;
      Swipe(centre, way);
      for (int frame = 0; frame < kFramesToAnswer; ++frame, m_driver.Frames(1)) {
        if (car && car->Moving()) return true;
      }
    }
  }
  return false;
}

// The world direction sets only the angle, and the length is fixed. If from shows at (300, 600)
// and from + way at (340, 570), the unit step is (0.8, -0.6) and the drag ends at (372, 546).
void Homeward::Swipe(Vec3 from, Vec3 way) {
  const Vec2 press = OnScreen(from);
  m_driver.Drag(press, press + Normalized(OnScreen(from + way) - press) * kSwipePixels, 2);
}

void Homeward::Step(bool mainOnly) {
  ++m_steps;
  std::vector<View::Target> buttons = View::Buttons();
  if (mainOnly && World::Instance().Scene().name != "Main") {
    // Out of another mode by its own way back, which every mode has.
    for (const std::string_view name : {"back", "backBtn", "returnBtn", "Exit", "exitButton"}) {
      const auto target = std::ranges::find(buttons, name, &View::Target::name);
      if (target != buttons.end() && target->interactable) return m_driver.Tap(target->rect.Center());
    }
  }
  // Mostly the way back; now and then anything else, so that no loop of two dialogs holds it.
  if (!m_random.Chance(0.2f)) {
    for (const std::string_view name : kWayBack) {
      // The order of kWayBack decides, not the order on screen; a button that is not interactable
      // passes the turn to the next name.
      const auto target = std::ranges::find(buttons, name, &View::Target::name);
      if (target != buttons.end() && target->interactable) {
        m_driver.Tap(target->rect.Center());
        return m_driver.Wait(kPause);
      }
    }
  }
  if (!buttons.empty() && m_random.Chance(0.7f)) {
    m_driver.Tap(m_random.Pick(buttons).rect.Center());
  }
  m_driver.Wait(kPause);
}

bool Homeward::ReachLevel(int steps) {
  for (int step = 0; step < steps; ++step) {
    if (TryACar()) return true;
    Step(false);
  }
  return false;
}

bool Homeward::ReachMainLevel(int steps) {
  for (int step = 0; step < steps; ++step) {
    if (World::Instance().Scene().name == "Main") {
      const std::optional<View::Target> start = Driver::FindButton("StartBtn");
      // A start button that is shown but not interactable matches neither branch, so the level
      // does not count as begun and Step goes on.
      if (start && start->interactable) {
        m_driver.Tap(start->rect.Center());
        m_driver.Wait(kPause);
      } else if (!start && AllCarsInReach()) {
        return true;
      }
    }
    Step(true);
  }
  return false;
}

bool Homeward::AllCarsInReach() {
  if (!Camera::Main()) return false;
  const std::vector<Car*> cars = World::Instance().Scene().GetAllBelow<Car>();
  // The test for empty is needed because all_of is true of an empty range, and a scene without
  // cars would pass as a level.
  return !cars.empty() && std::ranges::all_of(cars, [](const Car* car) {
    return car->parkState == CarParkState::InPark && !car->UnderWay() &&
           Reachable(OnScreen(car->Position() + kUp * kRoofHeight));
  });
}

}  // namespace Quarvel::Monkey
