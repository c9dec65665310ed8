/*
 * Makes lots by trial and keeps the best. Each draft lays the ground, parks the cars and walls off
 * exits; those that meet the plan's hard demands are kept, and the one that falls least short of
 * the rest wins. A draft also corrects the floor area for the next. All chance comes from one
 * generator seeded by the number, so one draw more or less changes the lots. Level 1 is a fixed
 * picture instead.
 */
#include "levels/Level.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "levels/Ground.h"
#include "levels/Knotting.h"
#include "levels/Parking.h"
#include "levels/Picture.h"

namespace Quarvel::Levels {
namespace {

// The number is added to this base. The two bases lie far apart, so a main level and a challenge
// lot of the same number differ in their seeds.
constexpr std::uint64_t kMainSeed = 0x51A7'0000;
constexpr std::uint64_t kChallengeSeed = 0xC4A1'0000;

// The tutorial finds its cars at z = 37, 40, 41 and 38, and sends them right, down, right and up. Each frees the next.
constexpr std::string_view kTutorialLot = R"(
    ....-----.
    |.........
    |.CCCCBB..
    |.CCCCBB..
    |.DD..BB.|
    |.DD..BB.|
    |.DD.AAA..
    |.DD.AAA..
    |.........
    .----.....)";
constexpr Limits kTutorialLimits{.time = 180, .walk = 20};

// The best of so many drafts is taken. While none is sound more are made, now and then with other walls.
constexpr int kDrafts = 16;
// More than `kDrafts`, so the loop gets this far only while no draft has been sound, and a plan
// that works keeps its own fence.
constexpr int kPatience = 20;
constexpr int kMostAttempts = 2000;

// Only a first guess at the floor: 30 cars at a cover of 0.74 start from 300 cells.
constexpr float kUsualCarCells = 7.4f;
constexpr float kAreaStep = 0.02f;
constexpr int kFewestCrossings = 2;
constexpr float kCoverTolerance = 0.1f;
constexpr float kLeastShareOfAnAxis = 0.38f;
constexpr int kCarsPerMissingCar = 25;

// Every route must be crossed by at least two drives of the solution; a lot without routes passes.
bool RoutesMatter(const Level& level) {
  for (int i = 0; i < std::ssize(level.layout.routes); ++i) {
    const auto crosses = [i](const Drive& drive) { return drive.routes >> i & 1; };
    if (std::ranges::count_if(level.solution.drives, crosses) < kFewestCrossings) return false;
  }
  return true;
}

/// What a draft must meet, whatever else it is good at.
bool Sound(const Level& level, const Plan& plan) {
  const Layout& layout = level.layout;
  const auto longest = [&](const ParkedCar& car) { return car.length == plan.longestCar; };
  return std::ssize(layout.cars) >= plan.cars - plan.cars / kCarsPerMissingCar &&
         layout.Cover() >= plan.cover - kCoverTolerance && (plan.shunts > 0) == (level.solution.shunts > 0) &&
         (plan.obstacles > 0) == !layout.obstacles.empty() && RoutesMatter(level) &&
         (!plan.showsLongestCar || std::ranges::any_of(layout.cars, longest));
}

/// How far a draft falls short of its plan, weighted by how much a player would notice.
float Shortfall(const Level& level, const Plan& plan) {
  const Solution& solution = level.solution;
  // The missing part as a share of what was wanted: 20 wanted and 15 got give 0.25.
  const auto lack = [](float wanted, float got) { return wanted > got ? (wanted - got) / wanted : 0; };
  const float cars = static_cast<float>(level.layout.cars.size());
  const float horizontal = std::ranges::count(level.layout.cars, kHorizontal, &ParkedCar::axis) / cars;
  // The free share goes in the other way round, since there too much counts against the draft: 0.3
  // against a planned 0.2 costs 2 * 0.1 / 0.3.
  return 4 * lack(plan.cars, cars) + 6 * lack(plan.cover, level.layout.Cover()) +
         lack(kLeastShareOfAnAxis, std::min(horizontal, 1 - horizontal)) +
         2 * lack(solution.freeAtStart / cars, plan.freeShare) + lack(plan.chain, solution.chain) +
         0.5f * lack(plan.shunts, solution.shunts);
}

/// Also corrects `area` for the next draft: the room that a car takes depends on the pattern and the walls.
std::optional<Level> Draft(const Plan& plan, float& area, Random& random) {
  Site site = PrepareGround(plan, area, random);
  ParkCars(site, plan, random);
  // `ParkCars` cuts any surplus of cars, so the count can only be short or exact. This comes
  // before `Knot` so that a draft that fails there still corrects the area.
  if (std::ssize(site.GetLayout().cars) < plan.cars) {
    area *= 1 + kAreaStep;
  } else if (site.GetLayout().Cover() < plan.cover) {
    area *= 1 - kAreaStep;
  }
  std::optional<Solution> solution = Knot(site, plan, random);
  if (!solution) return std::nullopt;
  return Level{site.GetLayout(), std::move(*solution)};
}

// Takes the plan by value because the fence may change. With a sound draft in hand it stops after
// 16 attempts; otherwise it takes the first that turns up, and throws after 2000.
Level Make(Plan plan, Random& random) {
  std::vector<Level> drafts;
  float area = plan.cars * kUsualCarCells / plan.cover;
  for (int attempt = 1; attempt <= kMostAttempts && (drafts.empty() || attempt <= kDrafts); ++attempt) {
    std::optional<Level> draft = Draft(plan, area, random);
    if (draft && Sound(*draft, plan)) drafts.push_back(std::move(*draft));
    if (attempt % kPatience == 0) plan.fence = AnyFence(random);
  }
  if (drafts.empty()) throw std::runtime_error(fmt::format("no lot of {} cars meets its plan", plan.cars));
  return std::ranges::min(drafts, {}, [&](const Level& draft) { return Shortfall(draft, plan); });
}

}  // namespace

Level MakeLevel(int number) {
  if (number == 1) {
    const Layout layout = ParsePicture(kTutorialLot);
    return {layout, *Solve(Lot(layout))};
  }
  Random random(Random(kMainSeed + number).Next());
  return Make(PlanLevel(number, random), random);
}

Limits LimitsOf(const Level& level, int number) {
  if (number == 1) return kTutorialLimits;
  return {.time = TimeLimit(number, level.SafeSeconds()), .walk = StepLimit(number, level.SolutionLength())};
}

Level MakeChallengeLot(int number, int difficulty) {
  Random random(Random(kChallengeSeed + number).Next());
  return Make(PlanChallenge(difficulty, random), random);
}

// Looks the direction up by axis, then way: a vertical car going `kIncreasing` goes "up".
Json SolutionRecord(const Level& level) {
  constexpr const char* kDirections[2][2] = {{"left", "right"}, {"down", "up"}};
  const Layout& layout = level.layout;
  Json moves = Json::array();
  for (const Drive& drive : level.solution.drives) {
    moves.push_back({{"car", CarId(layout, drive.move.car)},
                     {"direction", kDirections[layout.cars[drive.move.car].axis][drive.move.way]},
                     {"from", PointRecord(layout.World(drive.from))},
                     {"to", PointRecord(layout.World(drive.to))},
                     {"leaves", drive.leaves}});
  }
  return moves;
}

}  // namespace Quarvel::Levels
