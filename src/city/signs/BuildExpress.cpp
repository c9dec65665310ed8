#include "city/signs/BuildExpress.h"

#include "engine/Engine.h"
#include "screens/reward/Face.h"

namespace Quarvel {
namespace {

/// Canvas units: the whole rise, that of a frame, and the way to the side.
constexpr float shouldUpNums = 60;
constexpr float speed = 1.5f;
constexpr int kMinAside = 25;
constexpr int kMaxAside = 44;

}  // namespace

void BuildExpress::Bind(Fields& fields) { fields("Frame", m_frame); }

void BuildExpress::StartMove(Node& slot, bool left) {
  const int offsetX = Rng().Int(kMinAside, kMaxAside);
  HangOver(slot, {left ? -offsetX : offsetX, 0});
  Face::ShowHappy(*m_frame);
}

void BuildExpress::OnFrame() {
  m_rise += speed;
  if (m_rise >= shouldUpNums) GetNode().Destroy();
}

}  // namespace Quarvel
