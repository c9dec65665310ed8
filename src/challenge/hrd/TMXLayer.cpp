/*
 * Reads a map layer from XML and finds a puzzle in it. CreateFromXMLNode checks the size, then
 * fills `values` with tile codes, which the other methods only read. GetSize gives marker
 * positions in tiles of the whole layer, whereas GetOutIndex and ResolveCar take a region and
 * answer in puzzle cells counted from its corner.
 */
#include "challenge/hrd/TMXLayer.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "challenge/hrd/TMXTile.h"

namespace Quarvel::Hrd {
namespace {

constexpr int kTilesPerCell = 2;

// The first two numbers are columns, then rows, the reverse of the codes' names: 2X1, two rows by
// one column, is {1, 2}.
constexpr CarItem kCarShapes[] = {
    {1, 2, TMXTile::Car_Target_2X1}, {2, 1, TMXTile::Car_Target_1X2}, {1, 2, TMXTile::Car_2X1},
    {2, 1, TMXTile::Car_1x2},        {1, 3, TMXTile::Car_3X1},        {3, 1, TMXTile::Car_1X3},
};

[[noreturn]] void Fail(const TMXLayer& layer, std::string_view fault) {
  throw std::runtime_error(fmt::format("map layer \"{}\": {}", layer.name, fault));
}

int ParseNumber(const TMXLayer& layer, std::string_view what, const std::string& text) {
  std::istringstream stream(text);
  int number = 0;
  char surplus = 0;
  // Reading `surplus` skips white space, so line breaks around a value do no harm. An empty text,
  // "12x" or a number too large for an int fails.
  if (!(stream >> number) || stream >> surplus) Fail(layer, fmt::format("{} \"{}\" is not a number", what, text));
  return number;
}

}  // namespace

TMXLayer TMXLayer::CreateFromXMLNode(const pugi::xml_node& node) {
  TMXLayer layer{.name = node.attribute("name").value()};
  const auto attribute = [&](const char* key) { return ParseNumber(layer, key, node.attribute(key).value()); };
  layer.layerId = attribute("id");
  layer.width = attribute("width");
  layer.height = attribute("height");
  if (layer.width < 1 || layer.height < 1) Fail(layer, "its width and height must be at least 1");

  std::istringstream data(node.first_child().text().get());
  for (int row = 0; row < layer.height; ++row) {
    std::vector<int>& codes = layer.values.emplace_back();
    for (std::string text; std::ssize(codes) < layer.width;) {
      if (!std::getline(data, text, ',')) {
        Fail(layer, fmt::format("too few values for {} rows of {}", layer.height, layer.width));
      }
      // In the file the first tile is 1, since 0 stands for none.
      const int value = ParseNumber(layer, "the value", text);
      // A 57 in the file becomes 56, `Road_Hor`.
      codes.push_back(value > 0 ? value - 1 : value);
    }
  }
  return layer;
}

void TMXLayer::GetSize(std::vector<glm::ivec2>& inLst) const {
  inLst.clear();
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (values[row][column] == TMXTile::Export_In) inLst.emplace_back(row, column);
    }
  }
}

glm::ivec2 TMXLayer::GetOutIndex(int x0, int y0, int x1, int y1) const {
  CheckRegion(x0, y0, x1, y1);
  // Stops one row short of `x1`, because the test also reads the row below.
  for (int row = x0; row < x1; ++row) {
    // A gap is two empty tiles, one above the other. In a region from 0, 0 to 13, 13 with rows 5
    // and 6 empty in column 13, {5, 11} / 2 gives cell row 2, column 5.
    if (values[row][y1] == 0 && values[row + 1][y1] == 0) return glm::ivec2{row - x0, y1 - y0 - 2} / kTilesPerCell;
  }
  throw std::runtime_error("====>别的边还未实现!");
}

std::vector<CarItem> TMXLayer::ResolveCar(int x0, int y0, int x1, int y1) const {
  CheckRegion(x0, y0, x1, y1);
  std::vector<CarItem> cars;
  // The border is left out on every side, so a region with nothing inside it gives an empty list.
  for (int row = x0 + 1; row < x1; ++row) {
    for (int column = y0 + 1; column < y1; ++column) {
      const auto shape = std::ranges::find(kCarShapes, values[row][column], &CarItem::valueFromTMX);
      if (shape == std::end(kCarShapes)) continue;
      CarItem& car = cars.emplace_back(*shape);
      // The border row is taken off before halving: rows `x0 + 1` and `x0 + 2` both give cell row
      // 0, the next two give 1.
      car.rowIndex = (row - x0 - 1) / kTilesPerCell;
      car.columnIndex = (column - y0) / kTilesPerCell;
    }
  }
  return cars;
}

void TMXLayer::TestGenRoad(const Ref<Template>&, const Ref<Template>&, const Ref<Template>&, const Ref<Template>&,
                           const Ref<Template>&) const {}

void TMXLayer::CheckRegion(int x0, int y0, int x1, int y1) const {
  // Corners in the wrong order pass. With `x0` above `x1` the callers' loops do not run, so
  // ResolveCar returns no cars and GetOutIndex throws.
  if (std::min({x0, y0, x1, y1}) >= 0 && std::max(x0, x1) < height && std::max(y0, y1) < width) return;
  Fail(*this,
       fmt::format("rows {} to {}, columns {} to {} lie outside its {} rows of {}", x0, x1, y0, y1, height, width));
}

}  // namespace Quarvel::Hrd
