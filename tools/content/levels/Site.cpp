/*
 * Keeps three views of one lot in step: the layout that is handed out, the Lot that the solver
 * works on, and a flag for each cell that is taken. Park and Build update all three, so the next
 * test sees the earlier pieces. Park tests that the lot stays soluble, whereas Build takes its
 * walls as given and leaves that question to the caller.
 */
#include "levels/Site.h"

#include <algorithm>

#include "levels/Solver.h"

namespace Quarvel::Levels {

// `m_layout` is declared first, so it is ready when the other two members read it; `layout` has
// been moved from by then.
Site::Site(Layout layout)
    : m_layout(std::move(layout)),
      m_lot(m_layout),
      m_taken(static_cast<std::size_t>(m_layout.size.x) * m_layout.size.y) {
  for (const ParkedCar& car : m_layout.cars) Take(car.corner, car.Size());
  for (const Wall& wall : m_layout.walls) Take(wall.cell, {1, 1});
  for (const Cell cell : m_layout.obstacles) Take(cell, {1, 1});
  for (const Route& route : m_layout.routes) Take(route.start, route.Size());
}

void Site::Take(Cell corner, Cell size) {
  for (int y = 0; y < size.y; ++y) std::fill_n(&m_taken[Index(corner + Cell{0, y})], size.x, true);
}

bool Site::Fits(const ParkedCar& car) const {
  const Cell end = car.corner + car.Size();
  // The outermost ring is the border: in a lot 10 wide, a car 4 long along x may start at 1 to 5.
  // This also keeps IsEmpty within `m_taken`.
  if (car.corner.x < 1 || car.corner.y < 1 || end.x >= m_layout.size.x || end.y >= m_layout.size.y) return false;
  for (int y = car.corner.y; y < end.y; ++y) {
    for (int x = car.corner.x; x < end.x; ++x) {
      if (!IsEmpty({x, y})) return false;
    }
  }
  // A pedestrian who walks along a car's lane never leaves it.
  const Axis across = Across(car.axis);
  return std::ranges::none_of(m_layout.routes, [&](const Route& route) {
    return route.axis == car.axis && route.start[across] >= car.corner[across] && route.start[across] < end[across];
  });
}

bool Site::Park(const ParkedCar& car, int mostShunts) {
  if (std::ssize(m_layout.cars) == kMaxCars || !Fits(car)) return false;
  // The car is tried in a copy, so a refusal changes nothing.
  Lot trial = m_lot;
  trial.Add(car);
  if (!Soluble(trial, mostShunts)) return false;
  m_lot = std::move(trial);
  m_layout.cars.push_back(car);
  Take(car.corner, car.Size());
  return true;
}

std::vector<Wall> Site::WallsFor(const Stretch& stretch) const {
  const int across = stretch.side == kIncreasing ? m_layout.size[Across(stretch.axis)] - 1 : 0;
  std::vector<Wall> walls;
  // The clamp leaves out the corner at 0: a stretch from 0 to 3 yields cells 1, 2 and 3 at most.
  for (int i = std::max(stretch.from, 1); i <= std::min(stretch.to, m_layout.FloorSize()[stretch.axis]); ++i) {
    const Cell cell = OnAxis(stretch.axis, i, across);
    if (IsEmpty(cell)) walls.push_back({cell, stretch.axis});
  }
  return walls;
}

void Site::Build(const std::vector<Wall>& walls) {
  for (const Wall& wall : walls) {
    m_layout.walls.push_back(wall);
    m_lot.Add(wall);
    Take(wall.cell, {1, 1});
  }
}

}  // namespace Quarvel::Levels
