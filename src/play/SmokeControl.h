// A puff of smoke at one end of a car. From its first frame until it goes, it listens on "ShowSmokeEvent" followed by
// the car's id, and puffs when the car last drove with this end ahead.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Car;

class SmokeControl : public Component {
 public:
  /// Sits at the car's head, or else at its tail.
  bool head = true;

 protected:
  void Bind(Fields& fields) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void ShowSmoke();
  Routine Puff();

  Handle<Car> m_car;
  std::string m_key;
};

}  // namespace Quarvel
