// The tables that the player model reads: every building with its prices and gates, and every area.
#pragma once

#include "cities/City.h"

namespace Quarvel::Cities {

std::string BuildingTable(const std::vector<City>& cities);
std::string AreaTable(const std::vector<City>& cities);

}  // namespace Quarvel::Cities
