/*
 * Feeds small layer elements, written as strings, through the XML reader and checks what comes
 * out. Read turns a string into a TMXLayer; the tests then query it for its corners, exit and
 * cars, or hand its values to TMXRoad to be split into runs. Positions are row first, then column,
 * both from 0, in tiles on the map and in cells on the board. A cell is two tiles wide and high.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "challenge/hrd/TMXLayer.h"
#include "challenge/hrd/TMXRoad.h"
#include "challenge/hrd/TMXTile.h"

namespace Quarvel::Hrd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A board of three cells by three in rows and columns 1 to 8, with its exit beside the middle row.
constexpr const char* kMap = R"(<layer id="7" name="puzzle" width="10" height="10"><data encoding="csv">
60,57,57,57, 0,57,57,57,57,59,
60,47,40,40,40,40,40,40,40,60,
60,41, 0, 0, 0, 0, 0, 0,41,60,
 0,41,69, 0, 0, 0, 0, 0,41,60,
 0,41, 0, 0, 0, 0, 0, 0, 0,60,
 0,41,65, 0, 0, 0, 0, 0, 0,60,
 0,41, 0, 0, 0, 0, 0, 0,41,60,
 0,41,67, 0, 0, 0,66, 0,41,60,
 0,40,40,40,40,40,40,40,47,60,
64, 0,68, 0, 0, 0, 0, 0,57,57
</data></layer>)";

// The document is destroyed on return, so the layer has to own whatever it needs from the XML.
TMXLayer Read(const std::string& xml) {
  pugi::xml_document document;
  document.load_string(xml.c_str());
  return TMXLayer::CreateFromXMLNode(document.first_child());
}

TEST(TMXLayer, FindsTheBoardItsExitAndItsCars) {
  const TMXLayer layer = Read(kMap);
  EXPECT_EQ(layer.layerId, 7);
  EXPECT_EQ(layer.name, "puzzle");

  // The vector starts with a stray corner: GetSize must replace what it is given, not add to it.
  std::vector<glm::ivec2> corners{{9, 9}};
  layer.GetSize(corners);
  EXPECT_THAT(corners, ElementsAre(glm::ivec2{1, 1}, glm::ivec2{8, 8}));
  EXPECT_EQ(layer.GetOutIndex(1, 1, 8, 8), glm::ivec2(1, 2));
  // A car's id is the map's value less 1, and its cell is counted inside the border: the 66 at row
  // 7, column 6 becomes id 65 in cell 2, 2. The 64 and 68 in row 9 lie outside the region and give
  // no car.
  EXPECT_THAT(layer.ResolveCar(1, 1, 8, 8), ElementsAre(CarItem{3, 1, 68, 0, 0}, CarItem{2, 1, 64, 1, 0},
                                                        CarItem{2, 1, 66, 2, 0}, CarItem{1, 2, 65, 2, 2}));
  // Two rows are all border, with no cell between them.
  EXPECT_THAT(layer.ResolveCar(3, 1, 4, 8), ElementsAre());
}

TEST(TMXLayer, FindsEachRunOfRoadOnce) {
  std::vector<TMXRoad> roads(1);
  TMXRoad::GetTMXRoadLst(Read(kMap).values, roads);
  // Runs of 60 go down and runs of 57 across; the 59 in the corner belongs to neither. The default
  // road put in beforehand must be gone.
  ASSERT_THAT(roads, ElementsAre(TMXRoad{0, 0, 2, 0, RoadType::Vert}, TMXRoad{0, 1, 0, 3, RoadType::Hor},
                                 TMXRoad{0, 5, 0, 8, RoadType::Hor}, TMXRoad{1, 9, 8, 9, RoadType::Vert},
                                 TMXRoad{9, 8, 9, 9, RoadType::Hor}));
  // Columns 5 to 8, with both ends counted, make 4.
  EXPECT_EQ(roads[2].GetScale(), 4);
  EXPECT_EQ(roads[3].GetScale(), 8);
}

TEST(TMXLayer, SaysWhatIsWrongWithALayer) {
  // Each row holds the width, the data and a part of the error; the height is 2, so a width of 2
  // needs four values. Two billion by 2 does not fit in 32 bits, and must still be reported as too
  // few values.
  const char* const cases[][3] = {
      {"2", "1,2,3", "too few values"}, {"2", "", "too few values"},
      {"2", "1,2,x,4", "\"x\" is not"}, {"2", "1,2,3.5,4", "\"3.5\" is not"},
      {"2", "1,,3,4", "\"\" is not"},   {"wide", "1,2,3,4", "width \"wide\""},
      {"-2", "1,2,3,4", "at least 1"},  {"2000000000", "1,2,3,4", "too few values"},
  };
  for (const auto& [width, data, error] : cases) {
    const auto xml =
        fmt::format(R"(<layer id="1" name="bad" width="{}" height="2"><data>{}</data></layer>)", width, data);
    EXPECT_THAT([&] { Read(xml); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("\"bad\""), HasSubstr(error))));
  }
}

TEST(TMXLayer, RefusesARegionOutsideTheLayerOrWithoutAnExit) {
  const TMXLayer layer = Read(kMap);
  const auto outside = ThrowsMessage<std::runtime_error>(HasSubstr("outside"));
  EXPECT_THAT([&] { layer.GetOutIndex(1, 1, 8, 10); }, outside);
  EXPECT_THAT([&] { layer.ResolveCar(-1, 1, 8, 8); }, outside);
  EXPECT_THAT([&] { layer.ResolveCar(1, 1, 10, 8); }, outside);
  // Rows 1 to 4 end above the gap in column 8, so the right side is closed.
  EXPECT_THAT([&] { layer.GetOutIndex(1, 1, 4, 8); },
              ThrowsMessage<std::runtime_error>(HasSubstr("====>别的边还未实现!")));
}

TEST(TMXTile, DescribesItself) {
  EXPECT_EQ((TMXTile{64, 2, 1, "car.png"}.ToString()), "tileId:64,width:2,height:1,source:car.png");
}

}  // namespace
}  // namespace Quarvel::Hrd
