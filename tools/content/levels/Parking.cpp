#include "levels/Parking.h"

#include <algorithm>

namespace Quarvel::Levels {
namespace {

constexpr std::array kLengthMix{kSmallCar, kSmallCar, kSmallCar, kMidCar, kMidCar, kMidCar, kBigCar, kBigCar};

class Attendant {
 public:
  Attendant(Site& site, const Plan& plan, Random& random)
      : m_site(site), m_plan(plan), m_random(random), m_floor(site.GetLayout().FloorSize()) {}

  void Fill() {
    if (m_plan.pattern == Pattern::kBays) ParkBays();
    if (m_plan.pattern == Pattern::kBlocks) ParkBlocks();
    if (m_plan.pattern == Pattern::kPinwheels) ParkPinwheels();
    ParkJumble();
  }

 private:
  int AnyLength() { return std::min(m_random.Pick(kLengthMix), m_plan.longestCar); }
  Axis AnyAxis() { return m_random.Chance(0.5f) ? kHorizontal : kVertical; }

  bool Park(const ParkedCar& car) { return m_site.Park(car, m_plan.shunts); }

  /// That car, or else the longest shorter one that will go there.
  bool ParkUpTo(ParkedCar car) {
    for (; car.length >= kSmallCar; --car.length) {
      if (Park(car)) return true;
    }
    return false;
  }

  // Rows of like cars side by side, with a lane of cars nose to tail after every row or two.
  void ParkBays() {
    const Axis row = AnyAxis();
    const Axis bay = Across(row);
    bool lane = m_random.Chance(0.3f);
    for (int across = 1; across < m_floor[bay]; lane = !lane && m_random.Chance(0.75f)) {
      const int depth = lane ? kCarWidth : AnyLength();
      for (int along = 1; along < m_floor[row]; ++along) {
        const Cell corner = OnAxis(row, along, across);
        ParkUpTo(lane ? ParkedCar{corner, row, AnyLength()} : ParkedCar{corner, bay, depth});
      }
      across += depth;
    }
  }

  // A chequerboard of blocks, the cars of each lying across those of its neighbours.
  void ParkBlocks() {
    const Cell block{2 * m_random.Int(2, 4), 2 * m_random.Int(2, 4)};
    const int first = m_random.Int(0, 1);
    ForEachEmptyCell([&](Cell cell) {
      const Cell square = (cell - 1) / block;
      const Axis axis = (square.x + square.y + first) % 2 ? kVertical : kHorizontal;
      const int room = (block - (cell - 1) % block)[axis];
      // Either the rest of the block, or so much of it as leaves room for another.
      const int length = room <= m_plan.longestCar ? room : std::min(AnyLength(), room - kSmallCar);
      ParkUpTo({cell, axis, length});
    });
  }

  // Wheels of four like cars round a hub, in rows that are shifted against each other.
  void ParkPinwheels() {
    for (int y = 1; y < m_floor.y;) {
      const int length = m_random.Chance(0.6f) ? kSmallCar : kMidCar;
      const int side = length + kCarWidth;
      for (int x = 1 + kCarWidth * m_random.Int(0, m_floor.x % side / kCarWidth); x + side <= m_floor.x + 1;
           x += side) {
        const Axis axis = AnyAxis();
        const Cell corner{x, y};
        Park({corner, axis, length});
        Park({corner + OnAxis(axis, length, 0), Across(axis), length});
        Park({corner + OnAxis(axis, kCarWidth, length), axis, length});
        Park({corner + OnAxis(axis, 0, kCarWidth), Across(axis), length});
      }
      y += side;
    }
  }

  void ParkJumble() {
    ForEachEmptyCell([&](Cell cell) {
      const Axis axis = AnyAxis();
      const int length = AnyLength();
      if (!ParkUpTo({cell, axis, length})) ParkUpTo({cell, Across(axis), length});
    });
  }

  template <class Visit>
  void ForEachEmptyCell(Visit visit) {
    for (int y = 1; y < m_floor.y; ++y) {
      for (int x = 1; x < m_floor.x; ++x) {
        if (m_site.IsEmpty({x, y})) visit(Cell{x, y});
      }
    }
  }

  Site& m_site;
  const Plan& m_plan;
  Random& m_random;
  Cell m_floor;
};

/// Mirrors the lot so that `axis` runs the other way.
void Mirror(Layout& layout, Axis axis) {
  const auto mirror = [&](Cell& corner, int extent) { corner[axis] = layout.size[axis] - corner[axis] - extent; };
  for (ParkedCar& car : layout.cars) mirror(car.corner, car.Size()[axis]);
  for (Wall& wall : layout.walls) mirror(wall.cell, 1);
  for (Cell& cell : layout.obstacles) mirror(cell, 1);
  for (Route& route : layout.routes) mirror(route.start, route.Size()[axis]);
}

}  // namespace

void ParkCars(Site& site, const Plan& plan, Random& random) {
  Attendant(site, plan, random).Fill();
  Layout layout = site.GetLayout();
  random.Shuffle(layout.cars);
  if (std::ssize(layout.cars) > plan.cars) layout.cars.resize(plan.cars);
  // Filling starts at the lower left, and would always leave its gaps at the top and on the right.
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (random.Chance(0.5f)) Mirror(layout, axis);
  }
  site = Site(std::move(layout));
}

}  // namespace Quarvel::Levels
