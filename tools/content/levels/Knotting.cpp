#include "levels/Knotting.h"

#include <algorithm>

namespace Quarvel::Levels {
namespace {

/// The end of every lane that is still open, in random order.
std::vector<Stretch> Exits(const Site& site, CarSet cars, Random& random) {
  std::vector<Stretch> exits;
  for (int i = 0; i < std::ssize(site.GetLayout().cars); ++i) {
    const ParkedCar& car = site.GetLayout().cars[i];
    const Axis side = Across(car.axis);
    for (const Way way : kWays) {
      const Stretch exit{side, way, car.corner[side], car.corner[side] + kCarWidth - 1};
      const auto same = [&](const Stretch& other) {
        return other.axis == exit.axis && other.side == exit.side && other.from == exit.from;
      };
      if ((cars & Only(i)) && !site.GetLot().Fenced({i, way}) && std::ranges::none_of(exits, same))
        exits.push_back(exit);
    }
  }
  random.Shuffle(exits);
  return exits;
}

class Knotter {
 public:
  Knotter(Site& site, Random& random) : m_site(site), m_random(random), m_solution(*Solve(site.GetLot())) {}

  const Solution& Result() const { return m_solution; }

  /// Tries the exits of `cars` one by one until `enough`, and closes those that make for a `better` solution.
  template <class Enough, class Better>
  void Close(CarSet cars, int mostShunts, Enough enough, Better better) {
    for (const Stretch& exit : Exits(m_site, cars, m_random)) {
      if (enough(m_solution)) return;
      const std::vector<Wall> walls = m_site.WallsFor(exit);
      if (walls.empty()) continue;
      Lot trial = m_site.GetLot();
      for (const Wall& wall : walls) trial.Add(wall);
      if (mostShunts == 0 && !ClearsStraightOut(trial)) continue;
      std::optional<Solution> solution = Solve(std::move(trial));
      if (!solution || solution->freeAtStart == 0 || solution->shunts > mostShunts) continue;
      if (!better(*solution, m_solution)) continue;
      m_site.Build(walls);
      m_solution = std::move(*solution);
    }
  }

 private:
  Site& m_site;
  Random& m_random;
  Solution m_solution;
};

/// Closes the openings of one cell, which no car fits through. Every lane that ends in one is walled already.
void CloseChinks(Site& site) {
  const Layout layout = site.GetLayout();
  for (const Wall& wall : layout.walls) {
    const Way side = wall.cell[Across(wall.axis)] == 0 ? kDecreasing : kIncreasing;
    for (const int step : {-1, 1}) {
      const int next = wall.cell[wall.axis] + step;
      const int beyond = next + step;
      const auto standsBeyond = [&](const Wall& other) {
        return other.cell == wall.cell + OnAxis(wall.axis, 2 * step, 0);
      };
      if (beyond == 0 || beyond == layout.size[wall.axis] - 1 || std::ranges::any_of(layout.walls, standsBeyond)) {
        site.Build(site.WallsFor({wall.axis, side, next, next}));
      }
    }
  }
}

}  // namespace

Solution Knot(Site& site, const Plan& plan, Random& random) {
  const CarSet all = site.GetLot().Parked();
  const float mostFree = plan.freeShare * static_cast<float>(site.GetLayout().cars.size());
  Knotter knotter(site, random);
  knotter.Close(
      site.GetLot().Free(all), 0, [&](const Solution& now) { return now.freeAtStart <= mostFree; },
      [](const Solution&, const Solution&) { return true; });
  knotter.Close(
      all, 0, [&](const Solution& now) { return now.chain >= plan.chain; },
      [](const Solution& next, const Solution& now) { return next.chain > now.chain; });
  knotter.Close(
      all, plan.shunts + 1, [&](const Solution& now) { return now.shunts >= plan.shunts; },
      [](const Solution& next, const Solution& now) { return next.shunts > now.shunts; });
  CloseChinks(site);
  return knotter.Result();
}

}  // namespace Quarvel::Levels
