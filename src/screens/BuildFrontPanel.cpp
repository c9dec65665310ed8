#include "screens/BuildFrontPanel.h"

#include "engine/scene/Fields.h"
#include "screens/level/HomePanel.h"

namespace Quarvel {
namespace {

constexpr float kMaxSize = 1600;
constexpr float kMinSize = 175;
constexpr float kTime = 0.25f;
/// How far the blue rim reaches out of the hole.
constexpr float kRim = 12;

}  // namespace

void BuildFrontPanel::Bind(Fields& fields) {
  fields("m_ObjBigWhite", m_ObjBigWhite);
  fields("m_rtCircle", m_rtCircle);
}

// Wide open, the hole reaches past the corners of any screen, however tall or broad, so that no white shows yet.
float BuildFrontPanel::OpenSize() const { return std::max(kMaxSize, glm::length(GetNode().Size()) + 2 * kRim); }

void BuildFrontPanel::StartBigOrSmall(bool big, Action ac) {
  const float from = big ? OpenSize() : kMinSize;
  SetCircleSize(from);
  TweenValue(*this, from, big ? kMinSize : OpenSize(), kTime, [this](float size) { SetCircleSize(size); })
      .Eased(Ease::Linear)
      .RealTime()
      .Then([this] {
        m_ObjBigWhite->SetActive(true);
        Stop();
      })
      .Then(std::move(ac));
}

void BuildFrontPanel::Stop() {
  if (HomePanel::Instance) HomePanel::Instance->StopGame();
}

}  // namespace Quarvel
