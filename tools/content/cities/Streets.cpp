/*
 * Derives all the street geometry of a city from its car routes, side streets and walks. Opposite
 * lanes are paired into roads, and each road then gets its pavement, kerbs, lamps, crossings and
 * centre line. Kerbs and centre lines start as lines of no width, from which the other roads are
 * cut out. All roads and paths must exist before the first road is dressed, because junctions,
 * lamps and crossings depend on them.
 */
#include "cities/Streets.h"

#include <fmt/format.h>

#include <utility>

#include "cities/Footprint.h"

namespace Quarvel::Cities {
namespace {

constexpr float kPavementWidth = 1.6f;
constexpr float kPathWidth = 1.4f;
constexpr float kKerbWidth = 0.18f;
constexpr float kCrossingWidth = 1.2f;
constexpr float kLampSpacing = 9;
constexpr float kLampFromKerb = 0.25f;
/// The width of a lane for a car of scale 1.
constexpr float kLaneWidth = 0.42f;
/// Opposite lanes further apart than this belong to different streets.
constexpr float kWidestLaneGap = 4;
/// A road runs on this far beyond its cars' ends, out of sight.
constexpr float kRunOut = 40;

/// One lane for each leg of each route.
std::vector<Street> Lanes(const CityPlan& city) {
  std::vector<Street> lanes;
  for (const CarRoute& route : city.cars) {
    for (std::size_t i = 1; i < route.points.size(); ++i) {
      Street lane{route.points[i - 1], route.points[i], route.scale * kLaneWidth};
      const Vec2 runOut = Normalized(lane.to - lane.from) * kRunOut;
      // Only the two ends of the whole route run on; the corners between legs stay where they are.
      // A route of a single leg is lengthened at both ends.
      if (i == 1) lane.from -= runOut;
      if (i + 1 == route.points.size()) lane.to += runOut;
      lanes.push_back(lane);
    }
  }
  return lanes;
}

// Grows the ends too, by half the width, which fills the corner where two legs meet.
Rect Surface(const Street& street) { return Between(street.from, street.to).Grown(street.width / 2); }

std::vector<Rect> Roads(const CityPlan& city) {
  std::vector<Rect> roads;
  for (std::vector<Street> lanes = Lanes(city); !lanes.empty();) {
    const Street lane = lanes.back();
    lanes.pop_back();
    const auto opposite = std::ranges::find_if(lanes, [&](const Street& other) {
      // Directions are compared by their dot product, which is -1 for exactly opposite lanes.
      return glm::dot(Normalized(lane.to - lane.from), Normalized(other.to - other.from)) < -0.9f &&
             Overlap(Between(lane.from, lane.to).Grown(kWidestLaneGap), Surface(other));
    });
    if (opposite == lanes.end()) throw std::runtime_error(fmt::format("{}: a car route has no opposite", city.name));
    // The road takes in the ground between its lanes: at scale 1, lanes at x = 0 and x = 2 give a
    // road from -0.21 to 2.21.
    roads.push_back(Joined(Surface(lane), Surface(*opposite)));
    // Each lane is used up by one pairing, so it cannot become part of two roads.
    lanes.erase(opposite);
  }
  std::ranges::transform(city.sideStreets, std::back_inserter(roads), Surface);
  return roads;
}

/// A rectangle of no width along the road, at `across` on the other axis.
Rect Line(Rect road, float across) {
  const int other = 1 - LongAxis(road);
  road.min[other] = road.max[other] = across;
  return road;
}

/// What is left of a line outside the cuts.
std::vector<Rect> Outside(const Rect& line, std::span<const Rect> cuts) {
  constexpr float kShortest = 0.3f;
  const int axis = LongAxis(line);
  std::vector<Rect> pieces{line};
  for (const Rect& cut : cuts) {
    // Each cut works on the pieces that the cuts before it left, so the list is emptied and filled
    // anew.
    for (const Rect& piece : std::exchange(pieces, {})) {
      Rect before = piece, after = piece;
      before.max[axis] = cut.min[axis];
      after.min[axis] = cut.max[axis];
      // A line of no width has no area to overlap with, so it is widened for the test. Without the
      // test, a cut that lies beside the line would split it too.
      const bool crossed = Overlap(piece.Grown(0.05f), cut);
      for (const Rect& left : crossed ? std::vector{before, after} : std::vector{piece}) {
        // Also drops the pieces of negative length that arise when a cut reaches past an end. A
        // cut from 8 to 12 leaves 0 to 8 and 12 to 20 of a line from 0 to 20.
        if (left.Size()[axis] > kShortest) pieces.push_back(left);
      }
    }
  }
  return pieces;
}

/// The road from kerb to kerb, about a point on it.
Rect Crossing(Rect road, Vec2 at) {
  const int axis = LongAxis(road);
  road.min[axis] = at[axis] - kCrossingWidth / 2;
  road.max[axis] = at[axis] + kCrossingWidth / 2;
  return road;
}

void AddLamps(const Rect& kerb, const Rect& road, Streets& streets) {
  const int axis = LongAxis(kerb);
  // Rounds down: a kerb of 20 gets two lamps, 5 and 15 along it, and one shorter than 9 gets none.
  const int count = static_cast<int>(kerb.Size()[axis] / kLampSpacing);
  for (int i = 0; i < count; ++i) {
    Vec2 at = glm::mix(kerb.min, kerb.max, (i + 0.5f) / count);
    // Moves the lamp away from the middle of the road, whichever side the kerb is on.
    at[1 - axis] += std::copysign(kLampFromKerb, (at - road.Center())[1 - axis]);
    if (!OverlapsAny(Around(at, Vec2{0.1f}), streets.paths)) streets.lamps.push_back(at);
  }
}

void AddKerbs(const Rect& road, std::span<const Rect> others, Streets& streets) {
  // The kerb's middle line runs half its width outside the road, so that the finished kerb only
  // touches the road's edge.
  const Rect rim = road.Grown(kKerbWidth / 2);
  // In order round the rim, so that each corner and the next span one side.
  const Vec2 corners[] = {rim.min, {rim.max.x, rim.min.y}, rim.max, {rim.min.x, rim.max.y}};
  for (int side = 0; side < 4; ++side) {
    for (const Rect& kerb : Outside(Between(corners[side], corners[(side + 1) % 4]), others)) {
      streets.kerbs.push_back(kerb.Grown(kKerbWidth / 2));
      AddLamps(kerb, road, streets);
    }
  }
}

/// Crossings lie at the mouths of junctions and wherever a walk leaves the pavement; the centre line stops for them.
void AddMarkings(const Rect& road, std::vector<Rect> others, Streets& streets) {
  const int axis = LongAxis(road);
  const Rect middle = Line(road, road.Center()[1 - axis]);
  std::vector<Rect> crossings;
  // Half a pavement's width puts the middle of a crossing in line with the middle of the other
  // road's pavement: it covers 0.2 to 1.4 of the 1.6.
  for (Rect& other : others) other = other.Grown(kPavementWidth / 2);
  for (const Rect& stretch : Outside(middle, others)) {
    // An end that is not the road's own was made by a cut, so a junction lies there.
    if (stretch.min != middle.min) crossings.push_back(Crossing(road, stretch.min));
    if (stretch.max != middle.max) crossings.push_back(Crossing(road, stretch.max));
  }
  for (const Rect& path : streets.paths) {
    const Rect crossing = Crossing(road, path.Center());
    const bool crosses = Overlap(path, middle.Grown(0.1f)) && Holds(road, crossing);
    // A walk that meets the road where a crossing already lies shares it.
    if (crosses && !OverlapsAny(crossing, crossings)) crossings.push_back(crossing);
  }
  for (const Rect& crossing : crossings) {
    streets.crossings.push_back(crossing);
    // Leaves a gap of 2.4 in the centre line, the crossing's 1.2 and 0.6 on either side.
    others.push_back(crossing.Grown(kCrossingWidth / 2));
  }
  std::ranges::copy(Outside(middle, others), std::back_inserter(streets.centerLines));
}

}  // namespace

Streets LayStreets(const CityPlan& city) {
  Streets streets{.roads = Roads(city)};
  for (const std::vector<Vec2>& walk : city.walks) {
    for (std::size_t i = 1; i < walk.size(); ++i) streets.paths.push_back(Surface({walk[i - 1], walk[i], kPathWidth}));
  }
  for (const Rect& road : streets.roads) {
    std::vector<Rect> others = streets.roads;
    // Left in, the road would cut away its own kerbs and centre line.
    std::erase(others, road);
    // Reaches under the road as well, so keeping plots off the pavements also keeps them off the
    // roads.
    streets.pavements.push_back(road.Grown(kPavementWidth));
    AddKerbs(road, others, streets);
    AddMarkings(road, others, streets);
  }
  return streets;
}

}  // namespace Quarvel::Cities
