// Makes its node pop in whenever it is shown. With rising delays, the parts of a screen arrive one after another.
#pragma once

#include "core/UIExtend.h"
#include "engine/scene/Fields.h"

namespace Quarvel {

class PopIn : public Component {
  void Bind(Fields& fields) override { fields("delay", m_delay); }
  void OnEnable() override { UIExtend::PopIn(GetNode()).Delay(m_delay); }

  float m_delay = 0;  ///< Real seconds.
};

}  // namespace Quarvel
