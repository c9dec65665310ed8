/*
 * Drives by setting the velocity of a Body, with the front of m_waypoints as the present target.
 * OnStep watches for arrival, drops the point and then removes the car, drives on or starts
 * TurnCorner. While that routine runs, OnStep does nothing.
 */
#include "city/life/BuildCarRun.h"

namespace Quarvel {
namespace {

constexpr float kArrivalRadius = 1;
constexpr float kCornerSeconds = 0.1f;
constexpr float kBodyEaseSeconds = 0.3f;

}  // namespace

void BuildCarRun::OnCreate() { rb = GetNode().Add<Body>(); }

void BuildCarRun::MoveQueue(std::deque<Vec3> routes) {
  m_waypoints = std::move(routes);
  if (!m_waypoints.empty()) DriveOn();
}

void BuildCarRun::DriveOn() {
  GetNode().LookAt(m_waypoints.front());
  rb->velocity = GetNode().Forward() * realSpeed;
}

void BuildCarRun::OnStep() {
  if (m_waypoints.empty() || m_turning.Running()) return;
  const Vec3 point = m_waypoints.front();
  // At 10 units a second the car crosses this circle, 2 units wide, in 0.2 seconds; much longer
  // steps could miss it.
  if (glm::distance(GetNode().Position(), point) > kArrivalRadius) return;
  m_waypoints.pop_front();
  if (m_waypoints.empty()) {
    GetNode().Destroy();
  } else if (std::exchange(first, false)) {
    GetNode().SetPosition(point);
    DriveOn();
  } else {
    m_turning = Start(TurnCorner(point));
  }
}

Routine BuildCarRun::TurnCorner(Vec3 corner) {
  rb->velocity = Vec3{0};
  EaseBodyAfter([&] {
    GetNode().SetPosition(corner);
    // Old and new directions are added, which faces the car halfway: 45 degrees into a turn of 90.
    // DriveOn does the rest.
    GetNode().LookAt(corner + GetNode().Forward() + Normalized(m_waypoints.front() - corner));
  });
  co_await Seconds(kCornerSeconds);
  EaseBodyAfter([this] { DriveOn(); });
}

// The car snaps round a corner; the body that is seen, its first child, stays behind and catches up.
void BuildCarRun::EaseBodyAfter(const Action& jump) const {
  // The child moves with its parent, so its world pose is saved before the jump and put back after
  // it. The second jump of a corner comes after 0.1 seconds, while the first ease of 0.3 still
  // runs; hence StopTweens.
  Node& body = GetNode().Child(0);
  const Vec3 position = body.Position();
  const Quat rotation = body.Rotation();
  jump();
  body.StopTweens();
  body.SetPosition(position);
  body.SetRotation(rotation);
  body.LocalMoveTo(Vec3{0}, kBodyEaseSeconds);
  body.RotateTo(Vec3{0}, kBodyEaseSeconds);
}

}  // namespace Quarvel
