/*
 * Walks a jittered grid over each scatter's rectangle, or over the whole ground if that is empty,
 * and keeps a prop where its room fits inside and overlaps nothing taken. The room of a kept prop
 * joins the taken list, so earlier scatters win over later ones. Random draws hang on the tests
 * before them: change one, and the props that follow shift.
 */
#include "cities/Strewing.h"

#include "cities/Footprint.h"

namespace Quarvel::Cities {

std::vector<Prop> Strew(const std::vector<Scatter>& scatters, const Rect& ground, std::vector<Rect> taken,
                        Random& random) {
  std::vector<Prop> props;
  for (Scatter scatter : scatters) {
    const Rect within = scatter.rect.Empty() ? ground : scatter.rect.Intersection(ground);
    // Walked in float steps on purpose: counting the steps would move the trees of the made cities, if by a hair.
    // NOLINTBEGIN(clang-analyzer-security.FloatLoopCounter)
    for (float z = within.min.y + scatter.room / 2; z < within.max.y; z += scatter.step) {
      for (float x = within.min.x + scatter.room / 2; x < within.max.x; x += scatter.step) {
        if (scatter.props.empty() || !random.Chance(scatter.chance)) continue;
        const Vec2 at = Vec2{x, z} + Vec2{random.Float(-1, 1), random.Float(-1, 1)} * scatter.jitter;
        const Rect room = Around(at, Vec2{scatter.room});
        if (!Holds(within.Grown(0.01f), room) || OverlapsAny(room, taken)) continue;
        taken.push_back(room);
        props.push_back({random.Pick(scatter.props), random.Pick(scatter.paints), at,
                         scatter.turn ? random.Float(0, 360) : 0, random.Float(scatter.scale[0], scatter.scale[1])});
        // The scatter is the loop's own copy, so the caller's list keeps the model. Once none is
        // left, the empty test skips the remaining points.
        if (scatter.once) std::erase(scatter.props, props.back().model);
      }
    }
    // NOLINTEND(clang-analyzer-security.FloatLoopCounter)
  }
  return props;
}

}  // namespace Quarvel::Cities
