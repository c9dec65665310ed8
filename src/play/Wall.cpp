/*
 * Tilts and shifts the model away from a hit, then brings it back.
 */
#include "play/Wall.h"

#include "engine/scene/Fields.h"

namespace Quarvel {
namespace {

constexpr float kLeanDegrees = 10;
constexpr float kLeanShift = 0.05f;
constexpr float kLeanSeconds = 0.15f;
constexpr float kReturnDelay = 0.14f;

}  // namespace

void Wall::Bind(Fields& fields) { fields("Model", m_model); }

void Wall::LeanAwayFrom(Vec3 point) {
  // Otherwise the earlier routine's return would cut the new lean short.
  m_leaning.Stop();
  m_leaning = Start(Lean(GetNode().ToLocal(point).z <= 0 ? 1.0f : -1.0f));
}

Routine Wall::Lean(float sign) {
  const auto lean = [this](float amount) {
    m_model->StopTweens();
    m_model->RotateTo(kRight * (kLeanDegrees * amount), kLeanSeconds);
    m_model->LocalMoveTo(kForward * (kLeanShift * amount), kLeanSeconds);
  };
  lean(sign);
  // The return starts 0.01 seconds before the lean would end, and `StopTweens` drops the rest.
  co_await Seconds(kReturnDelay);
  lean(0);
}

}  // namespace Quarvel
