#include "play/QuickCheck.h"

#include "engine/physics/Physics.h"
#include "play/Car.h"

namespace Quarvel {
namespace {

constexpr Vec3 kShrink{0.02f, 0, 0.02f};

}  // namespace

QuickCheck& QuickCheck::Inside(const Car& car) {
  const Node& node = car.GetNode();
  const BoxCollider& box = node.Require<BoxCollider>();
  Node& probe = node.Parent()->AddChild("QuickCheck");
  probe.SetLocalPosition(node.LocalPosition());
  probe.Add<BoxCollider>(box.Size() - kShrink, box.Center());
  return probe.Add<QuickCheck>();
}

void QuickCheck::OnContactStay(BoxCollider& other) {
  if (const Car* car = other.GetNode().Get<Car>()) allCarsIds.insert(car->id);
}

}  // namespace Quarvel
