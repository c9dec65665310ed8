// A piece of a lot's wall. It runs along its own x, and gives a little when a car hits it.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Wall : public Component {
 public:
  void LeanAwayFrom(Vec3 point);

 protected:
  void Bind(Fields& fields) override;

 private:
  Routine Lean(float sign);

  /// What is seen of it. The collider stays upright, clear of the cars beside it.
  Handle<Node> m_model;
  RoutineHandle m_leaning;
};

}  // namespace Quarvel
