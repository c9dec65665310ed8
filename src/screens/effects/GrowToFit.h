// Scales a stack to its parent's height: it grows as far as the height leaves room, up to `most`, and shrinks where the
// parent is shorter than the height that the stack needs.
#pragma once

#include <algorithm>

#include "engine/scene/Fields.h"

namespace Quarvel {

class GrowToFit : public Component {
  void Bind(Fields& fields) override {
    fields("height", m_height);
    fields("most", m_most);
  }

  void OnLateFrame() override {
    const float scale = std::min(GetNode().Parent()->Size().y / m_height, m_most);
    if (scale != GetNode().LocalScale().x) GetNode().SetLocalScale(scale);
  }

  float m_height = 960;  ///< Canvas units that the stack needs at scale 1.
  float m_most = 1.12f;
};

}  // namespace Quarvel
