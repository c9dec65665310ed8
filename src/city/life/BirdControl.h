// Flies a bird across the city and takes it away on the far side.
#pragma once

#include "city/CityRoutes.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class BirdControl : public Component {
 public:
  /// Takes one of the current city's paths. Over a city that has none, the bird is gone at once.
  void RandomStart();
  void SetStart(CityPath line) { Start(Fly(std::move(line))); }

 private:
  Routine Fly(CityPath targetLine);
};

}  // namespace Quarvel
