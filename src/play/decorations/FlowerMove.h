// A flower that nods its head, the child "对象001".
#pragma once

#include "engine/scene/Fields.h"

namespace Quarvel {

class FlowerMove : public Component {
 protected:
  void Bind(Fields& fields) override {
    fields("对象001", m_head);
    fields("costTime1", costTime1);
    fields("costTime2", costTime2);
    fields("addAngle", addAngle);
  }
  void OnFirstFrame() override { Start(Nod()); }

 private:
  Routine Nod() {
    const Vec3 upright = m_head->LocalEuler();
    while (true) {
      co_await m_head->RotateTo(upright + kForward * addAngle, costTime2).Eased(Ease::InOutSine);
      co_await m_head->RotateTo(upright, costTime1).Eased(Ease::InOutSine);
    }
  }

  Handle<Node> m_head;
  /// Seconds back upright, and seconds over.
  float costTime1 = 2;
  float costTime2 = 2;
  /// Degrees about z.
  float addAngle = 9;
};

}  // namespace Quarvel
