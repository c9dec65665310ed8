// An invisible box that steers cars: along the lot's edge, along the middle of a lane, or in a corner of the ring.
// Each kind acts on a car once, when the car's head or tail touches it.
#pragma once

#include "play/Car.h"

namespace Quarvel {

class TurnCar : public Component {
 public:
  /// A corner belongs to the side whose traffic runs into it.
  TurnCar(TurnType turnType, CarMoveRoadSign side) : type(turnType), m_side(side) {}

  /// Turns a node about its up axis in three equal parts, on three frames.
  static Routine RotateSlerp(Handle<Node> tra, float target);

 protected:
  void OnContact(BoxCollider& other) override;
  /// Steers for as long as they touch, since a car may be standing when the contact begins.
  void OnContactStay(BoxCollider& other) override;

 private:
  bool Concerns(const Car& car) const;

  TurnType type;
  CarMoveRoadSign m_side;
};

}  // namespace Quarvel
