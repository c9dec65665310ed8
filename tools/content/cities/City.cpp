#include "cities/City.h"

namespace Quarvel::Cities {
namespace {

constexpr float kFarthestCamera = 60;
constexpr float kWidestScreen = 0.75f;
/// Things that stand just out of sight still reach into it.
constexpr float kSightMargin = 8;

/// The ground in sight when the camera looks at the origin from as far as it goes.
Rect Glimpse(const View& view) {
  const Vec3 eye = view.rotation * kForward * -kFarthestCamera;
  const float spread = std::tan(glm::radians(view.fov / 2));
  Rect seen;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
    const Vec3 ray = view.rotation * Vec3{corner * Vec2{kWidestScreen, 1} * spread, 1};
    const Vec3 hit = eye - ray * (eye.y / ray.y);
    seen = Joined(seen, Around({hit.x, hit.z}, Vec2{0}));
  }
  return seen;
}

void StrewProps(City& city, std::vector<Rect> taken) {
  Random random(city.plan.id);
  std::ranges::transform(city.buildings, std::back_inserter(taken), &Building::Footprint);
  for (const Area& area : city.plan.areas) {
    std::ranges::move(Strew(city.plan.gardens, area.rect, taken, random), std::back_inserter(city.props));
    taken.push_back(area.rect);
  }
  std::ranges::copy(city.plan.kept, std::back_inserter(taken));
  std::ranges::move(Strew(city.plan.outskirts, city.sight, taken, random), std::back_inserter(city.props));
}

City LayOut(const CityPlan& plan, const View& view) {
  City city{plan, LayStreets(plan)};
  std::vector<Rect> paved = city.streets.pavements;
  std::ranges::copy(city.streets.paths, std::back_inserter(paved));
  city.buildings = SiteBuildings(plan, paved, view);

  // The range starts as the origin, which is where the camera goes in a city that is complete.
  for (const Area& area : plan.areas) city.range = Joined(city.range, area.rect);
  const Rect glimpse = Glimpse(view).Grown(kSightMargin);
  city.sight = {city.range.min + glimpse.min, city.range.max + glimpse.max};
  StrewProps(city, paved);
  return city;
}

}  // namespace

std::vector<City> LayOut(const Plan& plan) {
  std::vector<City> cities;
  cities.reserve(plan.cities.size());
  for (const CityPlan& city : plan.cities) cities.push_back(LayOut(city, plan.view));
  return cities;
}

}  // namespace Quarvel::Cities
