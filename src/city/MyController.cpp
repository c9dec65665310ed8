#include "city/MyController.h"

#include "city/BuildApp.h"
#include "city/BuildItem.h"
#include "core/Core.h"

namespace Quarvel {
namespace {

constexpr std::array kRanges{"Range_ShangHai", "Range_Beijing", "Range_XiAn", "Range_ShenZhen"};

/// Pixels that a finger may slip and still tap.
constexpr float kSqLen = 9;
/// Units of distance for a pixel of pinch.
constexpr float kFs = 0.09f;
/// Units of pan for a pixel across and a pixel up, at the nearest and at the farthest distance.
constexpr Vec2 kMinF{0.01f, 0.015f};
constexpr Vec2 kMaxF{0.025f, 0.03f};
constexpr float kGlideSecondsPerUnit = 0.05f;
constexpr float kLongestGlide = 1.5f;

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

}  // namespace

void MyController::UpdateRange(int cityId) {
  if (_objRange) _objRange->Destroy();
  if (cityId < 1 || cityId > std::ssize(kRanges)) {
    throw std::runtime_error(fmt::format("还未实现的城市. cityId:{}", cityId));
  }
  _objRange = Instantiate(ResMgr::Load(kRanges[cityId - 1]), BuildApp::instance->t3D());
  m_rtFocus = RangeNode("focus");
  m_rtLB = RangeNode("lb");
  m_rtRT = RangeNode("rt");
}

Handle<Node> MyController::RangeNode(std::string_view name) const {
  Node* node = _objRange->Find(name);
  if (!node && DontDestroy::sDebug()) throw std::runtime_error("====> UpdateRange error!");
  return node;
}

void MyController::OnFrame() {
  const std::span<const Touch> touches = Input::Touches();
  const bool ours = TakesTouches() && std::ranges::none_of(touches, &Touch::overUi);
  const std::size_t fingers = ours ? touches.size() : 0;
  if (fingers == 1) {
    FollowFinger(touches[0]);
  } else {
    m_scFingerDownPoint.reset();
  }
  if (fingers == 2) {
    FollowPinch(touches[0], touches[1]);
  } else {
    m_lastDistance.reset();
  }
}

void MyController::FollowFinger(const Touch& touch) {
  if (touch.phase == Touch::Phase::Began) {
    m_scFingerDownPoint = touch.position;
  } else if (touch.phase == Touch::Phase::Moved) {
    OneFingerMove(touch.delta);
  } else if (touch.phase == Touch::Phase::Ended) {
    const std::optional<Vec2> down = std::exchange(m_scFingerDownPoint, std::nullopt);
    if (down && glm::distance(*down, touch.position) <= kSqLen) BuildItem::TapAt(touch.position);
  }
}

void MyController::FollowPinch(const Touch& first, const Touch& second) {
  const float distance = glm::distance(first.position, second.position);
  // A wheel that keeps turning lands a new pair of fingers in the very frame after the last has lifted.
  const bool begins = !m_lastDistance || first.phase == Touch::Phase::Began || second.phase == Touch::Phase::Began;
  const float spread = begins ? 0 : distance - *m_lastDistance;
  m_FocusDistance = std::clamp(m_FocusDistance - spread * kFs, kMinDistance, kMaxDistance);
  m_lastDistance = distance;
}

void MyController::OneFingerMove(Vec2 delta) {
  const float farness = MyUtils::Remap(m_FocusDistance, kMinDistance, kMaxDistance, 0, 1);
  const Vec2 step = delta * glm::mix(kMinF, kMaxF, farness);
  const Vec3 wanted = Focus() - GetNode().Right() * step.x - GetNode().Forward() * step.y;
  const Rect range = GetCurRange(m_FocusDistance);
  const Vec2 allowed = glm::clamp(OnGround(wanted), range.min, range.max);
  m_rtFocus->SetPosition({allowed.x, Focus().y, allowed.y});
}

Rect MyController::GetCurRange(float d) const {
  const Vec2 one = OnGround(glm::mix(Focus(), m_rtLB->Position(), d / kMinDistance));
  const Vec2 other = OnGround(glm::mix(Focus(), m_rtRT->Position(), d / kMinDistance));
  return {glm::min(one, other), glm::max(one, other)};
}

void MyController::MoveTo(Vec3 buildPos) {
  moveFinish = false;
  const Vec3 goal{buildPos.x, 0, buildPos.z};
  m_rtFocus->StopTweens();
  m_rtFocus->MoveTo(goal, std::min(glm::distance(Focus(), goal) * kGlideSecondsPerUnit, kLongestGlide))
      .Eased(Ease::InOutSine)
      .Then([this] { moveFinish = true; });
}

void MyController::CameraScale(float time, Action finishCallback) {
  TweenValue(*this, m_FocusDistance, kMaxDistance, time, [this](float distance) {
    m_FocusDistance = distance;
  }).Then(std::move(finishCallback));
}

// The camera is the first of its scene to have a frame, so the signs that follow the city see it already placed.
void MyController::OnLateFrame() {
  if (m_rtFocus) GetNode().SetPosition(Focus() - GetNode().Forward() * m_FocusDistance);
}

}  // namespace Quarvel
