/*
 * Judges from the pedestrians' observed walks whether a car's drive would cross one. Watch
 * compares each position with that of the last call and so learns the direction; Clear then steps
 * through the drive in time, and at each step compares the ground the car may cover with the
 * ground that Reach gives for each pedestrian. The answer is thus only as fresh as the last Watch.
 */
#include "prove/Lookout.h"

#include "play/Footprint.h"

namespace Quarvel {
namespace {

constexpr float kWalkSpeed = 1 / 0.6f;
constexpr float kCarSpeed = 15;
/// From the press until the car moves, at the most.
constexpr float kReactionSeconds = 0.1f;
/// Half a pedestrian, and a little more.
constexpr float kBerth = 0.35f;
// Between two looks a car at full speed gets 15 * 0.02 = 0.3 further.
constexpr float kLookInterval = 0.02f;

}  // namespace

// Child i walks route i, so the two must be in the same order; a child without a route throws.
Lookout::Lookout(const Node& people, const std::vector<std::vector<Vec3>>& routes) {
  for (int i = 0; i < people.ChildCount(); ++i) {
    const Vec2 start = OnGround(routes.at(i).front());
    const Vec2 way = OnGround(routes.at(i).back()) - start;
    m_walkers.push_back({people.Child(i), start, Normalized(way), glm::length(way)});
  }
  Watch();
}

void Lookout::Watch() {
  for (Walker& walker : m_walkers) {
    const float along = glm::dot(OnGround(walker.node->Position()) - walker.start, walker.direction);
    // A pedestrian that stands still keeps its last direction.
    if (along != walker.along) walker.outward = along > walker.along;
    walker.along = along;
  }
}

Rect Lookout::Walker::Reach(float seconds) const {
  // Measured in the direction of the walk; what is left at the route's end is walked back.
  const float here = outward ? along : length - along;
  const float ahead = here + kWalkSpeed * seconds;
  const auto point = [&](float distance) {
    return start + direction * glm::clamp(outward ? distance : length - distance, 0.0f, length);
  };
  // Example: on a route of 10, outward at 8, three seconds lead to 13, which is 3 beyond the end
  // and back at 7. The rectangle then runs from 7 to 10, the turn included.
  const Vec2 a = point(std::min(here, 2 * length - ahead));
  const Vec2 b = point(ahead);
  return Rect{glm::min(a, b), glm::max(a, b)}.Grown(kBerth);
}

bool Lookout::Clear(const Rect& footprint, Vec2 way) const {
  const float distance = glm::length(way);
  const auto driven = [&](float seconds) { return Normalized(way) * glm::clamp(seconds * kCarSpeed, 0.0f, distance); };
  const int looks = static_cast<int>((distance / kCarSpeed + 2 * kReactionSeconds) / kLookInterval);
  for (int look = 0; look <= looks; ++look) {
    const float seconds = static_cast<float>(look) * kLookInterval;
    // The car may start at once or only after the reaction time, so its rectangle spans both
    // cases; before that time has passed, the early one is still at the start.
    const Vec2 early = driven(seconds - kReactionSeconds);
    const Vec2 late = driven(seconds);
    const Rect car{footprint.min + glm::min(early, late), footprint.max + glm::max(early, late)};
    for (const Walker& walker : m_walkers) {
      if (!car.Intersection(walker.Reach(seconds)).Empty()) return false;
    }
  }
  return true;
}

}  // namespace Quarvel
