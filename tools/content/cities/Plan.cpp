/*
 * Reads the hand-written XML into one Plan. The catalogue, the routes and the view are loaded
 * first, because each layout looks up its building models in the catalogue and its cars and walks
 * in the routes. Small helpers turn attributes into lists, points and rectangles, and throw when a
 * required one is missing; the layout's file name is put before such an error on its way out. Type
 * ids are given last, once the cities stand in their final order.
 */
#include "cities/Plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

namespace Quarvel::Cities {
namespace {

namespace fs = std::filesystem;
using pugi::xml_node;

// For a <streets> element that gives no width.
constexpr float kSideStreetWidth = 2.8f;

template <class T>
std::vector<T> List(xml_node node, const char* attribute) {
  // A missing attribute reads as empty text and so gives an empty list. Commas and blanks both
  // separate, so a name in a list cannot contain a blank.
  std::string text = node.attribute(attribute).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream words(text);
  return {std::istream_iterator<T>(words), {}};
}

/// The first and the last number of each `stride`: x and z.
std::vector<Vec2> Points(xml_node node, const char* attribute, std::size_t stride = 2) {
  // A stride of 3 drops the height: "1 0 2 4 0 5" gives (1, 2) and (4, 5).
  const std::vector<float> numbers = List<float>(node, attribute);
  // An empty list is refused as well, so callers may take front() and back() of the result
  // unchecked.
  if (numbers.empty() || numbers.size() % stride != 0) {
    throw std::runtime_error(fmt::format("<{}> needs points in \"{}\"", node.name(), attribute));
  }
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < numbers.size(); i += stride) points.emplace_back(numbers[i], numbers[i + stride - 1]);
  return points;
}

// Serves for any two numbers, not only places: a size, the ends of a span, or the least and most
// of a scale.
Vec2 Pair(xml_node node, const char* attribute) { return Points(node, attribute).front(); }

Rect RectOf(xml_node node) {
  const std::vector<Vec2> corners = Points(node, "rect");
  // The lower corner has to be written first, as in "0 0 10 8"; the corners are not put in order
  // here.
  return {corners.front(), corners.back()};
}

/// The element's attribute, or else that of the nearest element round it.
std::string Inherited(xml_node node, const char* attribute) {
  // The parent of the document's root is a null node, which ends the climb. An attribute that is
  // present but empty still counts as found.
  for (xml_node holder = node; holder; holder = holder.parent()) {
    if (holder.attribute(attribute)) return holder.attribute(attribute).value();
  }
  throw std::runtime_error(fmt::format("<{}> needs \"{}\"", node.name(), attribute));
}

// Nodes are mere handles into the document, so the caller has to keep what this returns for as
// long as it uses any node of it.
pugi::xml_document Load(const fs::path& file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(file.c_str());
  if (!result) throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), result.description()));
  return document;
}

View ReadView(const pugi::xml_document& document) {
  const xml_node camera = document.select_node("//Camera").node();
  // The rotation stands on the camera's parent element, not on <Camera> itself. Without three
  // angles, at() throws.
  const std::vector<float> angles = List<float>(camera.parent(), "rot");
  return {Euler({angles.at(0), angles.at(1), angles.at(2)}), camera.attribute("fov").as_float()};
}

Plot ReadPlot(xml_node plot) {
  return {plot.attribute("id").as_int(), Pair(plot, "size"), plot.attribute("price").as_float()};
}

// The id stays 0 here, since ReadPlan numbers the types once all cities are known.
BuildingType ReadType(xml_node type, const pugi::xml_document& catalogue) {
  const std::string model = Inherited(type, "model");
  const xml_node row = catalogue.select_node(fmt::format("//building[@model='{}']", model).c_str()).node();
  if (!row) throw std::runtime_error(fmt::format("Buildings.xml does not list \"{}\"", model));
  // The looks come from the layout, where one attribute on an outer element can serve many types,
  // while the plot and height come from the catalogue. For the name only the type's own attribute
  // outranks the catalogue: a name further out in the layout is not consulted.
  return {.model = model,
          .name = Inherited(type.attribute("name") ? type : row, "name"),
          .plot = ReadPlot(row.parent()),
          .height = row.attribute("height").as_float(),
          .wall = Inherited(type, "wall"),
          .roof = Inherited(type, "roof"),
          .yard = Inherited(type, "yard")};
}

Area ReadArea(xml_node node) {
  Area area{node.attribute("id").as_int(), RectOf(node), Inherited(node, "ground"),
            List<std::string>(node, "buildings")};
  // Keyed by model, so a second site for the same model replaces the first.
  for (const xml_node site : node.children("site")) area.sites[Inherited(site, "model")] = Pair(site, "at");
  return area;
}

// One element can lay several parallel streets: span "0 40" with x "5 15" gives one from (5, 0) to
// (5, 40) and one from (15, 0) to (15, 40). Either list may be left out.
void ReadStreets(xml_node node, std::vector<Street>& streets) {
  const Vec2 span = Pair(node, "span");
  const float width = node.attribute("width").as_float(kSideStreetWidth);
  for (const float x : List<float>(node, "x")) streets.push_back({{x, span[0]}, {x, span[1]}, width});
  for (const float z : List<float>(node, "z")) streets.push_back({{span[0], z}, {span[1], z}, width});
}

// Only the props have no default. The optional pairs and rectangles are tested for first, because
// Pair and RectOf throw when their attribute is missing.
Scatter ReadScatter(xml_node node) {
  return {.props = List<std::string>(node, "props"),
          .paints = node.attribute("paints") ? List<std::string>(node, "paints") : std::vector<std::string>{"white"},
          .rect = node.attribute("rect") ? RectOf(node) : Rect{},
          .step = node.attribute("step").as_float(1),
          .room = node.attribute("room").as_float(1),
          .jitter = node.attribute("jitter").as_float(),
          .chance = node.attribute("chance").as_float(1),
          .scale = node.attribute("scale") ? Pair(node, "scale") : Vec2{1},
          .turn = node.attribute("turn").as_bool(),
          .once = node.attribute("once").as_bool()};
}

CityPlan ReadCity(const fs::path& file, const pugi::xml_document& catalogue, xml_node allRoutes) {
  const pugi::xml_document document = Load(file);
  const xml_node layout = document.document_element();
  CityPlan city{layout.attribute("id").as_int(), file.stem().string(), Inherited(layout, "pavement"),
                Inherited(layout, "lamp")};
  for (const xml_node node : layout.children("type")) city.types.push_back(ReadType(node, catalogue));
  for (const xml_node node : layout.children("area")) city.areas.push_back(ReadArea(node));
  for (const xml_node node : layout.children("streets")) ReadStreets(node, city.sideStreets);
  for (const xml_node node : layout.children("keep")) city.kept.push_back(RectOf(node));
  for (const xml_node node : layout.children("garden")) city.gardens.push_back(ReadScatter(node));
  for (const xml_node node : layout.children("outskirts")) city.outskirts.push_back(ReadScatter(node));

  // The ids are compared as text, so both files must write them alike. A city without routes gets
  // a null node, which has no children, and so no cars or walks.
  const xml_node routes = allRoutes.find_child_by_attribute("id", layout.attribute("id").value());
  for (const xml_node car : routes.children("car")) {
    // Cars have three numbers to a point and walks only two, hence the different strides.
    city.cars.push_back({Points(car, "points", 3), car.attribute("scale").as_float()});
  }
  for (const xml_node walk : routes.children("walk")) city.walks.push_back(Points(walk, "points"));
  return city;
}

}  // namespace

Plan ReadPlan(const fs::path& folder) {
  // Both documents must outlive the loop below, as ReadCity works on their nodes. The view's
  // document may go at once, because ReadView copies out plain values.
  const pugi::xml_document catalogue = Load(folder / "Buildings.xml");
  const pugi::xml_document routes = Load(folder / "Routes.xml");
  Plan plan{ReadView(Load(folder / "View.xml"))};
  for (const xml_node plot : catalogue.document_element().children("plot")) plan.plots.push_back(ReadPlot(plot));
  for (const fs::directory_entry& file : fs::directory_iterator(folder / "layouts")) {
    try {
      plan.cities.push_back(ReadCity(file.path(), catalogue, routes.document_element()));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("layouts/{}: {}", file.path().filename().string(), error.what()));
    }
  }
  // A directory is listed in no particular order. Sorting before the numbering keeps the type ids
  // the same from one run to the next.
  std::ranges::sort(plan.cities, {}, &CityPlan::id);
  int typeId = 0;
  for (CityPlan& city : plan.cities) {
    // The count runs on from city to city: after a first city with three types, the second begins
    // at 4. A type added to an early city therefore shifts the ids of all later ones.
    for (BuildingType& type : city.types) type.id = ++typeId;
  }
  return plan;
}

}  // namespace Quarvel::Cities
