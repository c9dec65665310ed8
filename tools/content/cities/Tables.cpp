#include "cities/Tables.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <numeric>

namespace Quarvel::Cities {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kGroupSize = 3;
/// The middle step of an ordinary building, at the start of the first city and at the end of the last.
constexpr float kFirstPrice = 150, kLastPrice = 570;
constexpr float kStepShares[] = {0.8f, 1, 1.2f};
constexpr int kPriceUnit = 10;
/// A gate opens at the level by which a player with this income has paid for all before it. A plain win pays 205 to
/// 240, so in the first city the gates only pace those who multiply their coins; by the end they pace everybody.
constexpr float kFirstGateIncome = 420, kLastGateIncome = 230;

/// Buildings that open together, once the group before them is complete. The first of a city and the last of an area
/// stand alone.
std::vector<std::span<const Building>> Groups(const City& city) {
  std::vector<std::span<const Building>> groups;
  for (std::span<const Building> rest = city.buildings; !rest.empty(); rest = rest.subspan(groups.back().size())) {
    const std::size_t inArea = std::ranges::count(rest, rest.front().area, &Building::area);
    groups.push_back(rest.first(groups.empty() ? 1 : std::clamp<std::size_t>(inArea - 1, 1, kGroupSize)));
  }
  return groups;
}

/// `progress` runs from 0 to 1 over all the cities.
std::vector<int> Prices(const Building& building, float progress) {
  const float price = glm::mix(kFirstPrice, kLastPrice, progress) * building.type.plot.price;
  std::vector<int> prices;
  for (const float share : kStepShares)
    prices.push_back(static_cast<int>(std::lround(price * share / kPriceUnit)) * kPriceUnit);
  return prices;
}

int Gate(int paidBefore, float progress) {
  return static_cast<int>(paidBefore / glm::mix(kFirstGateIncome, kLastGateIncome, progress));
}

}  // namespace

std::string BuildingTable(const std::vector<City>& cities) {
  float count = 0;
  for (const City& city : cities) count += city.buildings.size();
  Json table = Json::array();
  int id = 0, paid = 0;
  for (const City& city : cities) {
    std::vector<int> before{0};
    for (const std::span<const Building> group : Groups(city)) {
      const int gate = Gate(paid, id / count);
      Json rows;
      std::vector<int> ids;
      for (const Building& building : group) {
        const std::vector<int> prices = Prices(building, id / count);
        paid = std::accumulate(prices.begin(), prices.end(), paid);
        ids.push_back(++id);
        rows.push_back({{"belong", city.plan.id},
                        {"areaId", building.area},
                        {"id", id},
                        {"cost", prices},
                        {"needLevel", gate},
                        {"needUnlockIds", before},
                        {"buildName", building.type.name},
                        {"buildPosX", building.at.x},
                        {"buildPosY", building.at.y},
                        {"buildType", building.type.id},
                        {"buildLockType", building.type.plot.id},
                        {"buildDownLockType", building.type.plot.id}});
      }
      table.push_back({{"id", table.size() + 1}, {"buildDatas", rows}});
      before = ids;
    }
  }
  return table.dump(1);
}

std::string AreaTable(const std::vector<City>& cities) {
  std::string rows;
  for (const City& city : cities) {
    for (const Area& area : city.plan.areas) {
      rows += fmt::format("  <Area CityID=\"{}\" AreaID=\"{}\" CenterPosX=\"{:g}\" CenterPosY=\"{:g}\"/>\n",
                          city.plan.id, area.id, area.rect.Center().x, area.rect.Center().y);
    }
  }
  return "<AreaData>\n" + rows + "</AreaData>\n";
}

}  // namespace Quarvel::Cities
