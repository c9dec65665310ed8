#include "levels/Level.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "levels/Ground.h"
#include "levels/Knotting.h"
#include "levels/Parking.h"
#include "levels/Picture.h"

namespace Quarvel::Levels {
namespace {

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

constexpr int kDrafts = 6;        // The best of these is taken,
constexpr int kMostDrafts = 200;  // unless it is flawed.
constexpr float kFlaw = 100;
constexpr float kUsualCarCells = 7.3f;
constexpr int kFewestCrossings = 2;
constexpr float kCoverTolerance = 0.06f;

bool RoutesMatter(const Level& level) {
  for (int i = 0; i < std::ssize(level.layout.routes); ++i) {
    const auto crosses = [i](const Drive& drive) { return drive.routes >> i & 1; };
    if (std::ranges::count_if(level.solution.drives, crosses) < kFewestCrossings) return false;
  }
  return true;
}

/// How far a draft falls short of its plan; `kFlaw` or more when it will not do.
float Shortfall(const Level& level, const Plan& plan) {
  const Layout& layout = level.layout;
  const Solution& solution = level.solution;
  const auto lack = [](float wanted, float got) { return wanted > got ? (wanted - got) / wanted : 0; };
  const float cars = static_cast<float>(layout.cars.size());
  const int flaws = (cars < plan.cars - plan.cars / 20) + (layout.Cover() < plan.cover - kCoverTolerance) +
                    (plan.shunts > 0 && solution.shunts == 0) + !RoutesMatter(level) +
                    (plan.obstacles > 0 && layout.obstacles.empty()) +
                    (std::ranges::max(layout.cars, {}, &ParkedCar::length).length < plan.longestCar &&
                     plan.pattern == Pattern::kJumble);
  return kFlaw * flaws + 4 * lack(plan.cars, cars) + 3 * lack(plan.cover, layout.Cover()) +
         2 * lack(solution.freeAtStart / cars, plan.freeShare) + lack(plan.chain, solution.chain) +
         0.5f * lack(plan.shunts, solution.shunts);
}

Level Make(const Plan& plan, Random& random) {
  Level best;
  float least = std::numeric_limits<float>::max();
  float area = plan.cars * kUsualCarCells / plan.cover;
  for (int draft = 0; draft < (least < kFlaw ? kDrafts : kMostDrafts); ++draft) {
    Site site = PrepareGround(plan, area, random);
    ParkCars(site, plan, random);
    // How much room a car takes depends on the pattern and the walls, so the floor is sized by trial.
    const bool cramped = std::ssize(site.GetLayout().cars) < plan.cars;
    area *= cramped ? 1.02f : site.GetLayout().Cover() < plan.cover ? 0.98f : 1;
    const Solution solution = Knot(site, plan, random);
    const Level level{site.GetLayout(), solution};
    if (const float shortfall = Shortfall(level, plan); shortfall < least) {
      least = shortfall;
      best = level;
    }
  }
  return best;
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
