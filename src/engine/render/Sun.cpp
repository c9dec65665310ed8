#include "engine/render/Sun.h"

#include "engine/render/Roster.h"
#include "engine/scene/Fields.h"

namespace Quarvel {

Sun* Sun::First() { return Roster<Sun>::First(); }

void Sun::Bind(Fields& fields) {
  fields("color", color);
  fields("sky", sky);
  fields("ground", ground);
  fields("shadows", shadows);
  fields("shadowResolution", shadowResolution, {"low", "medium", "high"});
}

void Sun::OnEnable() { Roster<Sun>::Add(*this); }
void Sun::OnDisable() { Roster<Sun>::Remove(*this); }

}  // namespace Quarvel
