// A probe that collects the cars standing in one car's place.
#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace Quarvel {

class Car;

class QuickCheck : public Component {
 public:
  /// Makes one a little smaller than the car, where the car is now. It finds that car too.
  static QuickCheck& Inside(const Car& car);

  std::set<int> allCarsIds;

 protected:
  void OnContactStay(BoxCollider& other) override;
};

}  // namespace Quarvel
