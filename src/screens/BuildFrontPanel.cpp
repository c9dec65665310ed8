#include "screens/BuildFrontPanel.h"

#include "engine/scene/Fields.h"
#include "screens/level/HomePanel.h"

namespace Quarvel {
namespace {

constexpr float kMaxSize = 1600;
constexpr float kMinSize = 175;
constexpr float kTime = 0.25f;

}  // namespace

void BuildFrontPanel::Bind(Fields& fields) {
  fields("m_ObjBigWhite", m_ObjBigWhite);
  fields("m_rtCircle", m_rtCircle);
}

void BuildFrontPanel::StartBigOrSmall(bool big, Action ac) {
  const float from = big ? kMaxSize : kMinSize;
  SetCircleSize(from);
  TweenValue(*this, from, big ? kMinSize : kMaxSize, kTime, [this](float size) { SetCircleSize(size); })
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
