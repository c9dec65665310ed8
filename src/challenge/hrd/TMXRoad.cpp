/*
 * Joins neighbouring road tiles of the same code into runs, so that each run is one entry with its
 * first and last tile.
 */
#include "challenge/hrd/TMXRoad.h"

#include "challenge/hrd/TMXTile.h"
#include "engine/base/Log.h"

namespace Quarvel::Hrd {

void TMXRoad::GetTMXRoadLst(const std::vector<std::vector<int>>& values, std::vector<TMXRoad>& roadLst) {
  // Answers false outside the grid, so the scans below need no bounds checks of their own.
  const auto holds = [&](int row, int column, int code) {
    return row >= 0 && row < std::ssize(values) && column >= 0 && column < std::ssize(values[row]) &&
           values[row][column] == code;
  };
  roadLst.clear();
  for (int row = 0; row < std::ssize(values); ++row) {
    for (int column = 0; column < std::ssize(values[row]); ++column) {
      const int code = values[row][column];
      if (code != TMXTile::Road_Hor && code != TMXTile::Road_Vert) continue;
      // Exactly one of `down` and `right` is 1, which lets the same steps follow either direction.
      const int down = code == TMXTile::Road_Vert ? 1 : 0;
      const int right = 1 - down;
      const bool continuesARun = holds(row - down, column - right, code);
      // Only the first tile of a run adds an entry; without this each later tile would add a
      // shorter one.
      if (continuesARun) continue;
      int more = 0;
      while (holds(row + (more + 1) * down, column + (more + 1) * right, code)) ++more;
      // A horizontal run over columns 3 to 6 has `more` = 3, and GetScale then gives 4.
      roadLst.push_back({row, column, row + more * down, column + more * right, down ? RoadType::Vert : RoadType::Hor});
    }
  }
  Log::Info("vertRoadLst.Count:{}", roadLst.size());
}

float TMXRoad::GetScale() const {
  return static_cast<float>(
      1 + (roadType == RoadType::Hor ? endColumnIndex - beginColumnIndex : endRowIndex - beginRowIndex));
}

}  // namespace Quarvel::Hrd
