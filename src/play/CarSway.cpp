/*
 * Lets a body lag behind its collider: Absorb books each jump and turn as an opposite offset on
 * two springs, and OnLateFrame decays both and writes them to this node's local pose. Absorb
 * enables the component; OnLateFrame disables it at rest.
 */
#include "play/CarSway.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace Quarvel {
namespace {

/// Below these it has arrived, and costs nothing more.
constexpr float kRestOffset = 0.005f;
constexpr float kRestSpeed = 0.1f;
constexpr float kRestDegrees = 0.1f;

}  // namespace

template <class T>
void CarSway::Spring<T>::Advance(float stiffness, float seconds) {
  // Exact critically damped solution, so frame length does not bend the curve. Stiffness 10, value
  // 1 and velocity 0 give, after 0.1 s, value 0.74 and velocity -3.7.
  const T drift = (velocity + value * stiffness) * seconds;
  const float decay = std::exp(-stiffness * seconds);
  value = (value + drift) * decay;
  velocity = (velocity - drift * stiffness) * decay;
}

void CarSway::Bind(Fields& fields) {
  fields("stiffness", m_stiffness);
  fields("yawStiffness", m_yawStiffness);
}

void CarSway::Absorb(Vec3 jump, float degrees, Vec3 kick) {
  m_offset.value -= jump;
  m_kick += kick;
  m_kickTime = Time::Now() + Time::kStep * (1 - Physics::StepFraction());
  m_yaw.value -= degrees;
  SetEnabled(true);
}

void CarSway::OnLateFrame() {
  // Splits the frame where the kick falls due: 6 ms ago in a 16 ms frame means 10 ms of spring,
  // the kick, then 6 ms. Zero leaves the kick pending.
  const float sinceKick = std::clamp(static_cast<float>(Time::Now() - m_kickTime), 0.0f, Time::Delta());
  m_offset.Advance(m_stiffness, Time::Delta() - sinceKick);
  if (sinceKick > 0) m_offset.velocity -= std::exchange(m_kick, Vec3{0});
  m_offset.Advance(m_stiffness, sinceKick);
  m_yaw.Advance(m_yawStiffness, Time::Delta());
  // A pending kick counts as speed, so a large one keeps the component awake until it is applied.
  if (glm::length(m_offset.value) < kRestOffset && glm::length(m_offset.velocity - m_kick) < kRestSpeed &&
      std::abs(m_yaw.value) < kRestDegrees) {
    m_offset = {};
    m_yaw = {};
    SetEnabled(false);
  }
  Node& node = GetNode();
  node.SetLocalPosition(glm::conjugate(node.Parent()->Rotation()) * m_offset.value);
  node.SetLocalRotation(AngleAxis(m_yaw.value, kUp));
}

}  // namespace Quarvel
