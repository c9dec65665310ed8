#include "levels/LevelRecord.h"

#include <array>
#include <nlohmann/json.hpp>

namespace Quarvel::Levels {
namespace {

constexpr int kRingOffset = 2;          // Cells from the border to the ring road's centre cells.
constexpr float kEntryOffset = 1.5f;    // From the lot's left edge to the west end of the top lane.
constexpr float kEntryShift = 0.65f;    // What the builder adds to that bend and its column.
constexpr float kBendClearance = 2;     // From a bend's centre to the first cell of a straight run.
constexpr float kApproachLength = 100;  // Takes both roads at the top out of every camera's view.
constexpr float kGateRow = 6;           // From the lot's top row; the builder adds 3.
constexpr float kGateHeight = 0.35f;    // Where a sliding gate comes to rest again.
constexpr float kPedestrianHeight = 1;  // The look-ahead starts 0.5 lower and must meet the cars' colliders.

constexpr Cell kBaySize{2, 4};
constexpr Vec2 kBayShift{0.25f, 1};  // What the builder adds to a parking mark.
constexpr int kDepthForMiddleBays = 20;

/// In the order in which the builder makes the cars.
constexpr std::array kCarLists{"carBigRightList", "carBigDownList",    "carMidRightList",
                               "carMidDownList",  "carSmallRightList", "carSmallDownList"};

int ListOf(const ParkedCar& car) { return (kBigCar - car.length) * 2 + car.axis; }

double Hundredths(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

Json Pair(Vec2 pair) { return {{"x", pair.x}, {"y", pair.y}}; }

Json Outline(const Layout& layout, int grownBy) {
  const Cell low = layout.origin - grownBy;
  const Cell high = layout.origin + layout.size - 1 + grownBy;
  return {{"x", low.x}, {"y", high.y}, {"z", high.x}, {"w", low.y}};
}

Json Place(const Layout& layout, Vec2 place, float height = 0) { return PointRecord(layout.World(place, height)); }

Json CellCenter(const Layout& layout, Cell cell, float height = 0) { return Place(layout, Vec2{cell} + 0.5f, height); }

Json Places(const Layout& layout, std::initializer_list<Vec2> places) {
  Json list = Json::array();
  for (const Vec2 place : places) list.push_back(Place(layout, place));
  return list;
}

void AddContents(Json& record, const Layout& layout) {
  for (const char* key : {"horWallList", "verWallList", "obstacleOneOneList"}) record[key] = Json::array();
  for (const char* key : kCarLists) record[key] = Json::array();
  for (const Wall& wall : layout.walls) {
    record[wall.axis == kHorizontal ? "horWallList" : "verWallList"].push_back(CellCenter(layout, wall.cell));
  }
  for (const Cell cell : layout.obstacles) record["obstacleOneOneList"].push_back(CellCenter(layout, cell));
  for (const ParkedCar& car : layout.cars) {
    record[kCarLists[ListOf(car)]].push_back(Place(layout, Vec2{car.corner} + Vec2{car.Size()} / 2.0f));
  }
}

// The builder stretches one piece between the ends of each run, so the lists hold nothing but those ends.
void AddRoads(Json& record, const Layout& layout) {
  const float left = 0.5f - kRingOffset;
  const float bottom = left;
  const float right = layout.size.x - left;
  const float top = layout.size.y - left;
  const float entry = kEntryOffset;
  const float gap = kBendClearance;
  const float far = top + kApproachLength;
  record["horRoadList"] = Places(
      layout,
      {{left, bottom + gap}, {left, far}, {entry, top + gap}, {entry, far}, {right, bottom + gap}, {right, top - gap}});
  record["verRoadList"] = Places(
      layout, {{left + gap, bottom}, {right - gap, bottom}, {entry + kEntryShift + gap, top}, {right - gap, top}});
  record["LeftDownRoadList"] = Places(layout, {{left, bottom}, {entry, top}});
  record["RightTopRoad"] = Place(layout, {right, top});
  record["RightDownRoad"] = Place(layout, {right, bottom});

  const float gates = layout.size.y - 1 + kGateRow;
  record["RightPolePos"] = Place(layout, {entry + kEntryShift, gates}, kGateHeight);
  record["LeftPolePos"] = Place(layout, {left, gates}, kGateHeight);
}

void AddBayRow(Json& list, const Layout& layout, float centerRow) {
  const int count = layout.FloorSize().x / kBaySize.x;
  const float first = (layout.size.x - (count - 1) * kBaySize.x) / 2.0f;
  for (int i = 0; i < count; ++i) list.push_back(Place(layout, Vec2{first + i * kBaySize.x, centerRow} - kBayShift));
}

// A row along the bottom, one along the top, and in a deep lot two more back to back.
void AddBays(Json& record, const Layout& layout) {
  Json up = Json::array();
  Json down = Json::array();
  const float half = kBaySize.y / 2.0f;
  const int depth = layout.FloorSize().y;
  if (depth >= kBaySize.y) AddBayRow(up, layout, 1 + half);
  if (depth >= 2 * kBaySize.y) AddBayRow(down, layout, 1 + depth - half);
  if (depth >= kDepthForMiddleBays) {
    AddBayRow(up, layout, layout.size.y / 2.0f + half);
    AddBayRow(down, layout, layout.size.y / 2.0f - half);
  }
  record["carSpaceUpList"] = std::move(up);
  record["carSpaceDownList"] = std::move(down);
}

Json Routes(const Layout& layout) {
  Json routes = Json::array();
  for (const Route& route : layout.routes) {
    Json& waypoints = routes.emplace_back(Json::array());
    for (int i = 0; i < route.length; ++i) {
      const Cell cell = route.At(route.startsAtFarEnd ? route.length - 1 - i : i);
      waypoints.push_back(CellCenter(layout, cell, kPedestrianHeight));
    }
  }
  return routes;
}

}  // namespace

Json ConfigRecord(const ChallengeLimits& limits) {
  const ChallengeLimits steps = limits.kind == ChallengeLimits::kSteps ? limits : ChallengeLimits{};
  const ChallengeLimits time = limits.kind == ChallengeLimits::kTime ? limits : ChallengeLimits{};
  return {{"gameMode", 0},
          {"gamePasslevelType", limits.kind},
          {"step", steps.limit},
          {"time", time.limit},
          {"stepStar1Step", steps.limit},
          {"stepStar2Step", steps.twoMedals},
          {"stepStar3Step", steps.threeMedals},
          {"timeStar1Time", time.limit},
          {"timeStar2Time", time.twoMedals},
          {"timeStar3Time", time.threeMedals}};
}

Json LevelRecord(const Layout& layout, int number, const Limits& limits) {
  Json record{{"level", number}, {"time", limits.time}, {"walk", limits.walk}, {"scale", Pair(layout.size)}};
  AddContents(record, layout);
  AddRoads(record, layout);
  for (const char* unused : {"HorHourseList", "VerHourseList", "IceManList", "TreeList"})
    record[unused] = Json::array();
  record["inLayout"] = Outline(layout, 0);
  record["outLayout"] = Outline(layout, kRingOffset);
  record["centerLayout"] = Pair(Vec2{layout.Center().x, layout.Center().z} - 0.5f);
  AddBays(record, layout);
  record["humanList"] = Routes(layout);
  record["allCarNums"] = layout.cars.size();
  record["config"] = ConfigRecord(limits.challenge);
  return record;
}

Json BareLotRecord(Cell size, Cell origin) { return LevelRecord({.size = size, .origin = origin}, 0, {}); }

int CarId(const Layout& layout, int index) {
  const auto order = [&](int i) { return std::pair{ListOf(layout.cars[i]), i}; };
  int earlier = 0;
  for (int i = 0; i < std::ssize(layout.cars); ++i) earlier += order(i) < order(index);
  return earlier;
}

Json PointRecord(Vec3 point) {
  return {{"x", Hundredths(point.x)}, {"y", Hundredths(point.y)}, {"z", Hundredths(point.z)}};
}

}  // namespace Quarvel::Levels
