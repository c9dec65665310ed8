/*
 * Runs a face bubble from loading to removal. Show loads the template and calls StartMove on
 * arrival; OnStep then pulses the scale and destroys the bubble after the last pulse or once its
 * target is gone, while OnLateFrame keeps it over the target.
 */
#include "play/Express.h"

#include "core/Core.h"
#include "core/Follow.h"

namespace Quarvel {
namespace {

constexpr float kSmallest = 0.7f;
constexpr int kPulses = 3;

}  // namespace

std::string Express::Any(Mood mood) { return fmt::format("{}{}", mood.name, Rng().Int(0, mood.faces - 1)); }

void Express::Show(std::string_view expressName, Node& target) {
  UIMgr::Current().AsyncLoadUIPopRes(fmt::format("Express{}", expressName), UIType::Deep, target,
                                     [&target](Node& bubble) { bubble.Require<Express>().StartMove(target); });
}

void Express::Bind(Fields& fields) {
  fields("speed", speed);
  fields("offset", m_offset);
}

void Express::StartMove(Node& tra) {
  target = tra;
  start = true;
  toBig = false;
  bigTimes = 0;
  OnLateFrame();
}

void Express::OnStep() {
  if (!start) return;
  if (!target || bigTimes == kPulses) return GetNode().Destroy();

  const float scale = GetNode().LocalScale().x + (toBig ? speed : -speed);
  GetNode().SetLocalScale(scale);
  if (!toBig && scale < kSmallest) ++bigTimes;
  // Shrinks to just below 0.7, then grows to just above 1. A pulse is counted at the bottom, so
  // the third ends the bubble while small.
  toBig = toBig ? scale <= 1 : scale < kSmallest;
}

void Express::OnLateFrame() {
  if (target) Follow::Place(GetNode(), target->DrawPosition(), m_offset);
}

}  // namespace Quarvel
