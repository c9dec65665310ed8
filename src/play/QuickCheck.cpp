#include "play/QuickCheck.h"

#include "engine/physics/Physics.h"
#include "play/Car.h"

namespace Quarvel {
namespace {

/// Smaller than the car on the ground and a little above it, so that a neighbour parked at its gap is not taken
/// for one standing in the car's place.
constexpr Vec3 kShrink{0.2f, 0, 0.2f};
constexpr Vec3 kLift{0, 0.1f, 0};

}  // namespace

QuickCheck& QuickCheck::Inside(const Car& car) {
  const Node& node = car.GetNode();
  const BoxCollider& box = node.Require<BoxCollider>();
  Node& probe = node.Parent()->AddChild("QuickCheck");
  probe.SetLocalPosition(node.LocalPosition());
  probe.Add<BoxCollider>(box.Size() - kShrink, box.Center() + kLift);
  return probe.Add<QuickCheck>();
}

void QuickCheck::OnContactStay(BoxCollider& other) {
  if (const Car* car = other.GetNode().Get<Car>()) allCarsIds.insert(car->id);
}

}  // namespace Quarvel
