/*
 * Turns the laid-out cities into XML texts, keyed by address. Templates goes through the plots,
 * then through each city with its types and stages, and has one function write each text; those
 * put their tags together from Use, Lay and Stand. Names such as PackBuild with a type and stage
 * are spelled out in the keys, in the name attributes and in the picture references, so they must
 * change together.
 */
#include "cities/Templates.h"

#include <fmt/format.h>

namespace Quarvel::Cities {
namespace {

constexpr std::string_view kFolder = "city/built/";
constexpr std::string_view kPictureFolder = "Assets/Quarvel/GameRes/NormaleRes/UI/Build/buildings_thumbnail";
constexpr int kTypesPerPictureFolder = 30;
constexpr int kStages = 3;

std::string Pair(Vec2 pair) { return fmt::format("{:g} {:g}", pair.x, pair.y); }
// The plan's y becomes the third coordinate, with 0 for the height: {3, 4.5} gives 3 0 4.5.
std::string OnGround(Vec2 point) { return fmt::format("{:g} 0 {:g}", point.x, point.y); }

std::string Use(std::string_view part, std::string_view attributes) {
  return fmt::format("<use template=\"city/{}\" {}/>\n", part, attributes);
}

std::string Lay(std::string_view part, const Rect& rect, std::string_view more = "") {
  return Use(fmt::format("streets/{}", part),
             fmt::format(R"(at="{}" size="{}" {})", OnGround(rect.Center()), Pair(rect.Size()), more));
}

std::string Stand(const Prop& prop) {
  // Yaw is rounded to whole degrees and scale to two decimals, so a yaw of 359.7 is written as
  // 360.
  return Use("props/" + prop.model, fmt::format(R"(at="{}" rot="0 {:.0f} 0" scale="{:.2f}" paint="{}")",
                                                OnGround(prop.at), prop.yaw, prop.scale, prop.paint));
}

std::string Ground(const City& city) {
  const Streets& streets = city.streets;
  const auto painted = [](std::string_view color) { return fmt::format(R"(paint="{}")", color); };
  std::string shapes = Use("scenery/" + city.plan.name, "");
  const auto layAll = [&](std::string_view part, const std::vector<Rect>& rects, std::string_view more = "") {
    for (const Rect& rect : rects) {
      // Centre lines have no width; growing by 1 gives them an area that can overlap the sight.
      // Blocks and props are written without this test.
      if (Overlap(rect.Grown(1), city.sight)) shapes += Lay(part, rect, more);
    }
  };
  for (const Area& area : city.plan.areas) shapes += Lay("Block", area.rect, painted(area.ground));
  layAll("Pavement", streets.pavements, painted(city.plan.pavement));
  layAll("Pavement", streets.paths, painted(city.plan.pavement));
  layAll("Road", streets.roads);
  layAll("Kerb", streets.kerbs);
  layAll("Dashes", streets.centerLines);
  layAll("Crossing", streets.crossings);
  for (const Vec2 lamp : streets.lamps) {
    if (city.range.Grown(20).Contains(lamp)) shapes += Stand({city.plan.lamp, "white", lamp});
  }
  for (const Prop& prop : city.props) shapes += Stand(prop);
  return "<node><Mesh>\n" + shapes + "</Mesh></node>\n";
}

std::string Range(const City& city) {
  // The city must have at least one building, as the focus is the place of the first.
  return fmt::format(R"(<node><node name="focus" at="{}"/><node name="lb" at="{}"/><node name="rt" at="{}"/></node>)",
                     OnGround(city.buildings.front().at), OnGround(city.range.min), OnGround(city.range.max));
}

std::string Stage(const BuildingType& type, int stage) {
  return Use("plots/Building",
             fmt::format(R"(name="PackBuild{0}_{1}" type="{0}" stage="{1}" model="{2}" plot="{3}" bulk="{4}" )"
                         R"(height="{5:g}" wall="{6}" roof="{7}" yard="{8}")",
                         type.id, stage, type.model, Pair(type.plot.size), Pair(Building::BulkSize(type)), type.height,
                         type.wall, type.roof, type.yard));
}

/// The upgrade dialog looks for its pictures outside the folder of the others.
std::string Picture(const BuildingType& type, int stage) {
  // The division drops the remainder, so types 0 to 29 share slot_0. Type 65 at stage 1 is named
  // slot_2/65_1 and points to city/built/PackBuild65_1.
  return fmt::format(R"(<picture name="../{0}/slot_{1}/{2}_{3}" of="{4}PackBuild{2}_{3}"/>)", kPictureFolder,
                     type.id / kTypesPerPictureFolder, type.id, stage, kFolder);
}

}  // namespace

std::map<std::string, std::string> Templates(const Plan& plan, const std::vector<City>& cities) {
  std::map<std::string, std::string> templates;
  const auto add = [&](const std::string& name, std::string text) {
    // A second text under the same name replaces the first, so plot, city and type ids must each
    // be unique over the whole plan.
    templates[std::string(kFolder) + name] = std::move(text);
  };
  for (const Plot& plot : plan.plots) {
    const std::string name = fmt::format("PackUnlockFloor_{}", plot.id);
    add(name, Use("plots/Plot", fmt::format(R"(name="{}" plot="{}")", name, Pair(plot.size))));
  }
  std::string pictures;
  for (const City& city : cities) {
    add(fmt::format("BuildInScene{}", city.plan.id), Ground(city));
    add(fmt::format("Range{}", city.plan.id), Range(city));
    for (const BuildingType& type : city.plan.types) {
      for (int stage = 1; stage <= kStages; ++stage) {
        add(fmt::format("PackBuild{}_{}", type.id, stage), Stage(type, stage));
        pictures += Picture(type, stage) + "\n";
      }
    }
  }
  // Stored directly, because add would put the folder of the built templates before the address.
  templates["pictures/buildings"] = "<use template=\"city/plots/Pictures\">\n" + pictures + "</use>\n";
  return templates;
}

}  // namespace Quarvel::Cities
