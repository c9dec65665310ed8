/*
 * Registers the running suns in a Roster and binds their template fields.
 */
#include "engine/render/Sun.h"

#include "engine/render/Roster.h"
#include "engine/scene/Fields.h"

namespace Quarvel {
namespace {

/// By `ShadowResolution`.
constexpr int kShadowMapSizes[] = {768, 1024, 1536};

}  // namespace

int Sun::ShadowMapSize() const { return shadows ? kShadowMapSizes[static_cast<int>(shadowResolution)] : 0; }

Sun* Sun::First() { return Roster<Sun>::First(); }

void Sun::Bind(Fields& fields) {
  fields("color", color);
  fields("sky", sky);
  fields("ground", ground);
  fields("shadows", shadows);
  // These names follow the order of ShadowResolution, whose value also picks from kShadowMapSizes,
  // so "high" gives 1536. A new level needs its place in all three.
  fields("shadowResolution", shadowResolution, {"low", "medium", "high"});
}

void Sun::OnEnable() { Roster<Sun>::Add(*this); }
void Sun::OnDisable() { Roster<Sun>::Remove(*this); }

}  // namespace Quarvel
