/*
 * Closes lanes of a parked lot with walls to make its solution harder while it stays soluble. Knot
 * solves the lot as it stands, then has Raise work on the shunts, the cars free at the start and
 * the chain, in that order. Each pass checks only its own figure, besides solubility. The site and
 * its solution change together, so that every trial is measured against the walls already built.
 */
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
      // Cars in one lane share its exit, which is listed once. Lanes that lie one cell apart count
      // as two.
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
  Knotter(Site& site, Solution& solution, int mostShunts, Random& random)
      : m_site(site), m_solution(solution), m_mostShunts(mostShunts), m_random(random) {}

  /// Tries the exits of `cars` one by one, and closes those that raise the figure, until it has reached `wanted`.
  void Raise(int (*figure)(const Solution&), int wanted, CarSet cars) {
    for (const Stretch& exit : Exits(m_site, cars, m_random)) {
      if (figure(m_solution) >= wanted) return;
      const std::vector<Wall> walls = m_site.WallsFor(exit);
      if (walls.empty()) continue;
      // The walls go into a copy first, so a trial that fails leaves the site as it was.
      Lot trial = m_site.GetLot();
      for (const Wall& wall : walls) trial.Add(wall);
      if (!trial.Free() || !Soluble(trial, m_mostShunts)) continue;
      Solution solution = *Solve(std::move(trial));
      if (figure(solution) <= figure(m_solution)) continue;
      m_site.Build(walls);
      m_solution = std::move(solution);
    }
  }

 private:
  Site& m_site;
  Solution& m_solution;
  int m_mostShunts;
  Random& m_random;
};

/// Closes the openings of one cell, which no car fits through.
void CloseChinks(Site& site) {
  // A copy, because the loop builds into the site: walls added on the way are neither walked over
  // nor counted as neighbours.
  const Layout layout = site.GetLayout();
  for (const Wall& wall : layout.walls) {
    const Way side = wall.cell[Across(wall.axis)] == 0 ? kDecreasing : kIncreasing;
    for (const int step : {-1, 1}) {
      const int next = wall.cell[wall.axis] + step;
      const int beyond = next + step;
      const auto standsBeyond = [&](const Wall& other) {
        return other.cell == wall.cell + OnAxis(wall.axis, 2 * step, 0);
      };
      // With a size of 20, a wall at 17 has 18 next and the corner 19 beyond, so 18 is closed. A
      // wall at 5 closes 6 if another stands at 7.
      if (beyond == 0 || beyond == layout.size[wall.axis] - 1 || std::ranges::any_of(layout.walls, standsBeyond)) {
        site.Build(site.WallsFor({wall.axis, side, next, next}));
      }
    }
  }
}

}  // namespace

std::optional<Solution> Knot(Site& site, const Plan& plan, Random& random) {
  if (!site.GetLot().Free() || !Soluble(site.GetLot(), plan.shunts)) return std::nullopt;
  Solution solution = *Solve(site.GetLot());
  const int mostFree = static_cast<int>(plan.freeShare * static_cast<float>(site.GetLayout().cars.size()));
  const CarSet all = site.GetLot().Parked();
  Knotter knotter(site, solution, plan.shunts, random);
  knotter.Raise([](const Solution& s) { return s.shunts; }, plan.shunts, all);
  // Raise can only push a figure up, so the count is negated. With 40 cars and a freeShare of
  // 0.25, mostFree is 10, and 13 free cars must climb from -13 to -10.
  knotter.Raise([](const Solution& s) { return -s.freeAtStart; }, -mostFree, site.GetLot().Free());
  knotter.Raise([](const Solution& s) { return s.chain; }, plan.chain, all);
  CloseChinks(site);
  // Solved afresh, since closing the chinks may have added walls that the stored solution does not
  // know.
  return Solve(site.GetLot());
}

}  // namespace Quarvel::Levels
