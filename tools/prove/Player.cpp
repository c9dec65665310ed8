/*
 * Plays recorded lot solutions and solved grid puzzles by dragging on the screen. Each move waits
 * in Await, which runs the game frame by frame until its condition holds or patience runs out, and
 * then goes through Swipe, which turns a world direction into a drag. Swipe notes its time, and
 * HasRested holds back the next move by it. In a lot, a Lookout is kept up to date while waiting
 * and has its say before each swipe.
 */
#include "prove/Player.h"

#include <nlohmann/json.hpp>

#include "challenge/hrd/HrdCar.h"
#include "challenge/hrd/HrdGame.h"
#include "challenge/hrd/HrdLevel.h"
#include "core/SceneRoot.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "play/Car.h"
#include "play/Footprint.h"
#include "play/Lot.h"
#include "prove/Lookout.h"
#include "puzzles/PuzzleFile.h"
#include "puzzles/StateGraph.h"

namespace Quarvel {
namespace {

constexpr float kSwipePixels = 72;
/// The camera's flight at the start of a lot, and a moment more.
constexpr double kSettleSeconds = 1.2;
constexpr float kRoofHeight = 1.2f;
/// How far a car may stand from where the solution has it.
constexpr float kPlaceTolerance = 0.05f;

Vec3 PointOf(const nlohmann::json& point) { return {point.at("x").get<float>(), 0, point.at("z").get<float>()}; }

// Any word but these four throws, so a misspelt solution stops the play.
Vec3 DirectionOf(const std::string& word) {
  const std::map<std::string, Vec3> directions{
      {"left", -kRight}, {"right", kRight}, {"up", kForward}, {"down", -kForward}};
  return directions.at(word);
}

nlohmann::json ReadJson(const std::string& address) {
  const std::optional<std::string> text = Assets::LoadText(address);
  if (!text) throw std::runtime_error(address + " is missing");
  return nlohmann::json::parse(*text);
}

/// Nothing in the lot drives, waits at its edge, backs off or rocks.
bool LotIsStill() {
  // A car that is fully out counts as still, whatever its other flags say.
  return std::ranges::all_of(Lot::Current()->Cars(), [](const Car* car) {
    return car->parkState == CarParkState::FullOutPark || !(car->UnderWay() || car->BackingOff() || car->isInline);
  });
}

}  // namespace

struct Player::Move {
  int car;
  Vec3 direction;
  Vec3 from;
  Vec3 to;
};

// The condition is tested before the first frame and then once after each, so one that already
// holds costs no frame. Play relies on this rhythm to watch the pedestrians. Patience is in
// seconds of the real clock, counted from the call.
void Player::Await(std::string_view what, const std::function<bool()>& condition, double patience) {
  for (const double deadline = Time::Now(Clock::Real) + patience; !condition(); m_driver.Frames(1)) {
    if (Time::Now(Clock::Real) < deadline) continue;
    throw std::runtime_error(fmt::format("waited in vain for {}; in view: {}", what, fmt::join(View::Screens(), ", ")));
  }
}

void Player::AwaitScene(std::string_view scene) {
  Await(scene, [&] { return World::Instance().Scene().name == scene; });
  m_driver.Frames(2);
}

void Player::Press(std::string_view button) {
  Await(button, [&] {
    const std::optional<View::Target> target = Driver::FindButton(button);
    return target && target->interactable && !Input::SwallowsPresses();
  });
  m_driver.Press(button);
}

void Player::ClearLot(int number, const std::string& solution) {
  // Swipes are projected through the camera, so it must have come to rest before the first one.
  m_driver.Wait(kSettleSeconds);
  const Handle<Lot> lot = Lot::Current();
  Lookout lookout(lot->LevelRoot().At("PersonPar"), SceneRoot::Current()->GetLevelData(number)->humanList);
  for (const nlohmann::json& move : ReadJson(solution)) {
    Play({move.at("car"), DirectionOf(move.at("direction")), PointOf(move.at("from")), PointOf(move.at("to"))},
         lookout);
  }
  Await("the last car to leave", [&] { return lot->CarsLeft() == 0; });
}

void Player::SolvePuzzle(int number) {
  // In the order of Puzzles::Direction.
  constexpr Vec3 kDirections[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
  const Handle<Hrd::HrdGame> game = Hrd::HrdGame::Instance;
  const Puzzles::Puzzle puzzle = Puzzles::PuzzleFromJson(ReadJson(fmt::format("challenge_levels/lv_{}", number)));
  for (const Puzzles::Move& move : Puzzles::Solve(puzzle)) {
    // Solve gives the moves in order, and each assumes that the one before has ended; hence the
    // wait for the sliding car as well as for the pause between swipes.
    Await("the board to rest", [&] { return HasRested() && !game->carMoving; });
    // The solver names a car by its index, so the level's cars must stand in the same order as the
    // puzzle's.
    Swipe(game->Level().Cars().at(move.car)->GetNode().Position(), kDirections[static_cast<int>(move.direction)]);
  }
  Await("the ambulance to reach the exit", [&] { return game->hasWin; });
}

void Player::Play(const Move& move, Lookout& lookout) {
  const Handle<Car> car = Lot::Current()->FindCar(move.car);
  if (!car) throw std::runtime_error(fmt::format("car {} has left too early", move.car));
  Await(fmt::format("a chance to move car {}", move.car), [&] {
    // Watched even while the other conditions fail, so that the directions are known when Clear is
    // asked.
    lookout.Watch();
    return HasRested() && LotIsStill() && lookout.Clear(Footprint(car->GetNode()), OnGround(move.to - move.from));
  });
  // Checked after the wait, when the lot is still. A car out of place means that the play has left
  // the recorded solution, and its later moves would no longer fit.
  if (Lot::GetPosDis(car->Position(), move.from) > kPlaceTolerance) {
    throw std::runtime_error(fmt::format("car {} stands at ({}, {}), not at ({}, {})", move.car, car->Position().x,
                                         car->Position().z, move.from.x, move.from.z));
  }
  Swipe(car->Position() + kUp * kRoofHeight, move.direction);
}

// Both ends of a unit step are projected, so the drag follows the direction as the camera shows
// it; its length is then set to kSwipePixels, however near or far the car is. The pause between
// swipes counts from the press, not from the release.
void Player::Swipe(Vec3 from, Vec3 direction) {
  const auto onScreen = [](Vec3 point) { return View::Flipped(Camera::Main()->WorldToScreen(point)); };
  const Vec2 press = onScreen(from);
  m_lastSwipe = Time::Now();
  m_driver.Drag(press, press + Normalized(onScreen(from + direction) - press) * kSwipePixels);
}

}  // namespace Quarvel
