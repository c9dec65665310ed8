#include "cities/Siting.h"

#include <fmt/format.h>

#include <optional>

#include "engine/base/Random.h"

namespace Quarvel::Cities {
namespace {

constexpr float kGrid = 0.5f;
/// Between plots: an area is spread as widely as its buildings allow.
constexpr float kPlotGaps[] = {3, 2.5f, 2, 1.5f, 1};
constexpr float kStreetGap = 0.25f;
/// The height of the point over the middle of a plot that must stay in sight.
constexpr float kTargetHeight = 0.8f;
constexpr int kAttemptsPerGap = 40;
/// Buildings taller than this are drawn to the back of their area, and lower ones to the front.
constexpr float kMiddlingHeight = 4.5f;
constexpr float kDepthWeight = 0.03f;
/// How much chance counts, against one more side that lines up with something.
constexpr float kWhim = 1.3f;

bool Hides(const Building& front, const Building& behind, Vec3 toCamera) {
  // Where the line of sight is over the front building, as distances along it.
  const Vec2 flat{toCamera.x, toCamera.z};
  const Rect over = Between((front.Bulk().min - behind.at) / flat, (front.Bulk().max - behind.at) / flat);
  const float enters = std::max(over.min.x, over.min.y);
  return enters > 0 && enters <= std::min(over.max.x, over.max.y) &&
         kTargetHeight + toCamera.y * enters < front.type.height;
}

/// One try at filling an area.
class Attempt {
 public:
  Attempt(const Area& area, std::span<const Rect> paved, std::vector<Building> standing, Vec3 toCamera, float gap)
      : m_area(area), m_standing(std::move(standing)), m_toCamera(toCamera), m_gap(gap) {
    for (const Rect& rect : paved) {
      if (Overlap(rect.Grown(kStreetGap), area.rect)) m_taken.push_back(rect.Grown(kStreetGap));
    }
  }

  bool PlaceAt(Building& building, Vec2 at) {
    building.at = at;
    if (!Free(building.Footprint()) || !InSight(building)) return false;
    m_taken.push_back(building.Footprint().Grown(m_gap));
    m_standing.push_back(building);
    return true;
  }

  bool PlaceBest(Building& building, Random& random) {
    std::optional<Vec2> best;
    float bestScore = 0;
    const Vec2 first = glm::floor(m_area.rect.min);
    for (building.at.y = first.y; building.at.y < m_area.rect.max.y; building.at.y += kGrid) {
      for (building.at.x = first.x; building.at.x < m_area.rect.max.x; building.at.x += kGrid) {
        if (!Free(building.Footprint())) continue;
        const float score = Score(building) + random.Float(0, kWhim);
        if ((best && score <= bestScore) || !InSight(building)) continue;
        best = building.at;
        bestScore = score;
      }
    }
    return best && PlaceAt(building, *best);
  }

 private:
  bool Free(const Rect& plot) const { return Holds(m_area.rect, plot) && !OverlapsAny(plot, m_taken); }

  bool InSight(const Building& building) const {
    return std::ranges::none_of(m_standing, [&](const Building& other) {
      return Hides(other, building, m_toCamera) || Hides(building, other, m_toCamera);
    });
  }

  /// Plots that cannot slide line the streets and each other, and leave what is over in one piece, for a park.
  float Score(const Building& building) const {
    float score = 0;
    for (const Vec2 slide : {Vec2{kGrid, 0}, Vec2{-kGrid, 0}, Vec2{0, kGrid}, Vec2{0, -kGrid}}) {
      score += !Free(Around(building.at + slide, building.type.plot.size));
    }
    const float depth = glm::dot(m_area.rect.Center() - building.at, Normalized(Vec2{m_toCamera.x, m_toCamera.z}));
    return score + depth * (building.type.height - kMiddlingHeight) * kDepthWeight;
  }

  const Area& m_area;
  std::vector<Building> m_standing;
  Vec3 m_toCamera;
  float m_gap;
  std::vector<Rect> m_taken;
};

bool Fill(Attempt attempt, const Area& area, std::vector<Building>& buildings, Random& random) {
  std::map<std::string, Vec2> sites = area.sites;
  std::vector<Building*> loose;
  for (Building& building : buildings) {
    if (const auto site = sites.extract(building.type.model)) {
      if (!attempt.PlaceAt(building, site.mapped())) return false;
    } else {
      loose.push_back(&building);
    }
  }
  std::ranges::stable_sort(loose, std::greater{}, [](const Building* building) {
    return building->type.plot.size.x * building->type.plot.size.y + 3 * building->type.height;
  });
  return std::ranges::all_of(loose, [&](Building* building) { return attempt.PlaceBest(*building, random); });
}

/// A model that the city has in several colourings takes them in turn.
BuildingType NextType(const CityPlan& city, const std::string& model, std::map<std::string, int>& used) {
  std::vector<BuildingType> types;
  std::ranges::copy_if(city.types, std::back_inserter(types), [&](const auto& type) { return type.model == model; });
  if (types.empty()) throw std::runtime_error(fmt::format("{} has no <type> for \"{}\"", city.name, model));
  return types[used[model]++ % types.size()];
}

}  // namespace

std::vector<Building> SiteBuildings(const CityPlan& city, std::span<const Rect> paved, const View& view) {
  std::vector<Building> all;
  std::map<std::string, int> used;
  for (const Area& area : city.areas) {
    std::vector<Building> buildings;
    buildings.reserve(area.buildings.size());
    for (const std::string& model : area.buildings) buildings.push_back({NextType(city, model, used), area.id});
    Random random(city.id * 100 + area.id);
    const auto fillsWith = [&](float gap) {
      const Attempt empty(area, paved, all, view.rotation * -kForward, gap);
      for (int attempt = 0; attempt < kAttemptsPerGap; ++attempt) {
        if (Fill(empty, area, buildings, random)) return true;
      }
      return false;
    };
    if (std::ranges::none_of(kPlotGaps, fillsWith)) {
      throw std::runtime_error(fmt::format("{}: area {} has no room for its buildings", city.name, area.id));
    }
    std::ranges::move(buildings, std::back_inserter(all));
  }
  return all;
}

}  // namespace Quarvel::Cities
