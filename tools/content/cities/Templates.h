// The templates that the city scene loads. They hold only numbers: every shape is in the hand-written parts that they
// use.
#pragma once

#include "cities/City.h"

namespace Quarvel::Cities {

/// XML by address.
std::map<std::string, std::string> Templates(const Plan& plan, const std::vector<City>& cities);

}  // namespace Quarvel::Cities
