// One layer of a map in which a grid puzzle is drawn, two tiles by two to a puzzle cell.
//
// A region is the rows `x0` to `x1` and the columns `y0` to `y1`, its border included. One that leaves the layer
// throws.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "challenge/hrd/CarItem.h"
#include "engine/assets/Asset.h"

namespace pugi {
class xml_node;
}

namespace Quarvel::Hrd {

struct TMXLayer {
  int layerId = 0;
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::vector<int>> values;  ///< `TMXTile` codes by row, then column; 0 where there is no tile.

  /// Throws, naming the layer, when an attribute or a value is missing or is not a number.
  static TMXLayer CreateFromXMLNode(const pugi::xml_node& node);

  /// Replaces the list with the (row, column) of every `Export_In` marker.
  void GetSize(std::vector<glm::ivec2>& inLst) const;
  /// The puzzle cell (row, column) beside the first gap in the region's right border. Throws when there is none.
  glm::ivec2 GetOutIndex(int x0, int y0, int x1, int y1) const;
  std::vector<CarItem> ResolveCar(int x0, int y0, int x1, int y1) const;
  /// Would lay the layer's roads out of these pieces; it lays nothing, since the puzzles bring their own scenery.
  void TestGenRoad(const Ref<Template>& hor, const Ref<Template>& vert, const Ref<Template>& rightTop,
                   const Ref<Template>& rightBottom, const Ref<Template>& leftDown) const;

 private:
  void CheckRegion(int x0, int y0, int x1, int y1) const;
};

}  // namespace Quarvel::Hrd
