/*
 * Turns the route asset into paths kept by city id. Lookups through Of go to the run's one
 * RouteTable, whose constructor walks the cities and passes their children to AddRoute, which
 * picks a list by tag. Unknown tags and incomplete points end in Fail.
 */
#include "city/CityRoutes.h"

#include "engine/assets/Attributes.h"
#include "engine/base/PerRun.h"

namespace Quarvel {
namespace {

/// Two numbers a point lie on the ground; three have a height.
CityPath ReadPoints(Attributes& route, std::size_t numbersPerPoint) {
  const auto numbers = route.Get<std::vector<float>>("points", {});
  if (numbers.empty() || numbers.size() % numbersPerPoint != 0) route.Source().Fail("needs whole points");
  CityPath points;
  for (std::size_t i = 0; i < numbers.size(); i += numbersPerPoint) {
    // z is the last number of a group: with two numbers, 4 and 7 become (4, 0, 7).
    points.emplace_back(numbers[i], numbersPerPoint == 2 ? 0 : numbers[i + 1], numbers[i + numbersPerPoint - 1]);
  }
  return points;
}

void AddRoute(CityRoutes& city, const Element& element) {
  Attributes route(element);
  if (element.tag == "car") {
    city.routines.push_back({ReadPoints(route, 3), route.Get("angle", 0.0f), route.Get("scale", 1.0f)});
  } else if (element.tag == "walk") {
    city.PathDict[route.Get("area", 0)].push_back(ReadPoints(route, 2));
  } else if (element.tag == "bird") {
    city.birdFlyLine.push_back(ReadPoints(route, 3));
  } else {
    element.Fail("expected <car>, <walk> or <bird>");
  }
}

struct RouteTable {
  RouteTable() {
    for (const Element& city : Assets::LoadElements("city/Routes").children) {
      CityRoutes& routes = cities[Attributes(city).Get("id", 0)];
      for (const Element& route : city.children) AddRoute(routes, route);
    }
  }

  std::map<int, CityRoutes> cities;
};

}  // namespace

// operator[] adds an empty entry for an unknown id, so there is something to refer to; std::map
// keeps earlier references valid as it grows.
const CityRoutes& CityRoutes::Of(int city) { return PerRun<RouteTable>().cities[city]; }

}  // namespace Quarvel
