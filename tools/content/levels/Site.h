// A lot under construction. It refuses whatever would overlap, or would let a pedestrian hold up a car for good.
#pragma once

#include "levels/Lot.h"

namespace Quarvel::Levels {

/// A stretch of the border: cells `from` to `to` of the side that runs along `axis`.
struct Stretch {
  Axis axis = kHorizontal;
  Way side = kDecreasing;  ///< Left or bottom; right or top.
  int from = 0;
  int to = 0;
};

class Site {
 public:
  /// Of a lot that may already hold things.
  explicit Site(Layout layout);

  const Layout& GetLayout() const { return m_layout; }
  const Lot& GetLot() const { return m_lot; }

  bool IsEmpty(Cell cell) const { return !m_taken[Index(cell)]; }

  /// Parks the car if it fits, and the lot can then still be cleared with at most so many cars moved aside.
  bool Park(const ParkedCar& car, int mostShunts);

  /// The pieces that would close the stretch, less those that stand and those that a pedestrian's route rules out.
  std::vector<Wall> WallsFor(const Stretch& stretch) const;
  void Build(const std::vector<Wall>& walls);

 private:
  int Index(Cell cell) const { return cell.y * m_layout.size.x + cell.x; }
  void Take(Cell corner, Cell size);
  bool Fits(const ParkedCar& car) const;

  Layout m_layout;
  Lot m_lot;
  std::vector<char> m_taken;
};

}  // namespace Quarvel::Levels
