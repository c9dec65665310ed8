/*
 * Rebuilds a node's pose in each late frame from the rest pose stored on the first frame and the
 * time summed since, so rounding does not pile up in the pose. A sine wave drives swing, bob and
 * pulse, while spin and travel follow the time directly. With whileCarried set, the wave's
 * strength first moves toward 0 or 1, depending on whether the parent's ground position has
 * changed.
 */
#include "engine/scene/Motion.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"

namespace Quarvel {
namespace {

/// Seconds in which a carried motion comes to rest or gets going.
constexpr float kSettleTime = 0.15f;

/// Height is left out, so that a carrier that only bobs counts as standing.
Vec2 GroundPlace(const Node& node) { return {node.Position().x, node.Position().z}; }

}  // namespace

void Motion::Bind(Fields& fields) {
  fields("spin", spin);
  fields("swing", swing);
  fields("bob", bob);
  fields("travel", travel);
  fields("pulse", pulse);
  fields("realTime", realTime);
  fields("period", period);
  fields("phase", phase);
  fields("whileCarried", whileCarried);
  if (period <= 0) fields.Source().Fail("needs a period above 0");
}

void Motion::OnFirstFrame() {
  m_restPosition = GetNode().LocalPosition();
  m_restRotation = GetNode().LocalRotation();
  m_restScale = GetNode().LocalScale();
  if (!whileCarried) return;
  m_strength = 0;
  m_carrierPlace = GroundPlace(*GetNode().Parent());
}

void Motion::OnLateFrame() {
  m_seconds += Time::Delta(realTime ? Clock::Real : Clock::Game);
  if (whileCarried) FollowCarrier();
  // With a period of 2 and a phase of 0.25, 0.5 seconds give a share of 0.5, where the wave
  // crosses 0.
  const auto share = static_cast<float>(glm::fract(m_seconds / period + phase));
  const float wave = m_strength * std::sin(glm::radians(360 * share));
  // Wrapped in double before narrowing, since a float loses fine steps once the angle is large.
  const Vec3 spun{glm::mod(glm::dvec3{spin} * m_seconds, 360.0)};
  GetNode().SetLocalPosition(m_restPosition + bob * wave + travel * share);
  GetNode().SetLocalRotation(m_restRotation * Euler(spun + swing * wave));
  if (pulse != 0) GetNode().SetLocalScale(m_restScale * (1 + pulse * wave));
}

void Motion::FollowCarrier() {
  const Vec2 place = GroundPlace(*GetNode().Parent());
  const float change = Time::Delta() / kSettleTime;
  // A frame of 0.03 seconds shifts the strength by 0.2, so a full fade takes five frames.
  m_strength = std::clamp(m_strength + (place == m_carrierPlace ? -change : change), 0.0f, 1.0f);
  m_carrierPlace = place;
}

}  // namespace Quarvel
