// Places its node otherwise on a tablet: `<OnTablet at="0 630" scale="0.7"/>` replaces the node's own `at` (from the
// same anchor) and `scale` there, and gives them back on a phone, so that a screen can be composed anew where it is
// much shorter for its width.
#pragma once

#include "core/MyUtils.h"
#include "engine/scene/Fields.h"

namespace Quarvel {

class OnTablet : public Component {
 protected:
  void Bind(Fields& fields) override {
    m_at = fields("at", m_tabletAt);
    m_scales = fields("scale", m_tabletScale);
  }

  void OnCreate() override {
    m_phoneAt = GetNode().AnchoredPosition();
    m_phoneScale = GetNode().LocalScale();
    Follow();
  }

  /// The screen may change its shape, as a window does.
  void OnLateFrame() override { Follow(); }

 private:
  void Follow() {
    const bool tablet = MyUtils::IsPad();
    if (tablet == m_placedForTablet) return;
    m_placedForTablet = tablet;
    if (m_at) GetNode().SetAnchoredPosition(tablet ? m_tabletAt : m_phoneAt);
    if (m_scales) GetNode().SetLocalScale(tablet ? m_tabletScale : m_phoneScale);
  }

  bool m_at = false;
  bool m_scales = false;
  Vec2 m_tabletAt{0};
  Vec3 m_tabletScale{1};
  Vec2 m_phoneAt{0};
  Vec3 m_phoneScale{1};
  bool m_placedForTablet = false;
};

}  // namespace Quarvel
