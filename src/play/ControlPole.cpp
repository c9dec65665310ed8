/*
 * Works the exit gate as a small state machine stepped by physics. OnFirstFrame picks a Style from
 * the node's name; TurnUp sets the direction and refills the hold time; OnStep moves the gate and,
 * once it is open, starts Hold, which later flips Up so that the next steps close it.
 */
#include "play/ControlPole.h"

#include "core/Core.h"
#include "engine/render/Particles.h"

namespace Quarvel {

struct ControlPole::Style {
  enum class Motion { None, Slide, Tilt, Swing };

  std::vector<std::string_view> themes;
  Motion motion = Motion::None;
  const char* part = ".";
  const char* pivot = ".";
  /// The moving part's local coordinate that tells how far it is, and its values when open and when closed.
  int axis = 1;
  float open = 0;
  float closed = 0;
};

namespace {

using Motion = ControlPole::Style::Motion;

// Open may be the lower value, as for Port (0.1 against 1.859). Racing leaves both at 0, so Move
// reports it as arrived at once.
const ControlPole::Style kStyles[] = {{{"Cake", "Sea", "Grass"}, Motion::Slide, ".", ".", 1, 5, 0.4f},
                                      {{"City", "Beach", "Ice"}, Motion::Tilt, "杆子", "机器", 1, 1.79f, 0.05f},
                                      {{"NewYear2024"}, Motion::Tilt, "杆子", "机器", 0, -0.005625725f, 0.005913243f},
                                      {{"Port"}, Motion::Swing, "铁门", "CenterPoint", 0, 0.1f, 1.859f},
                                      {{"Racing"}, Motion::None}};

constexpr int kHoldTicks = 10;
constexpr float kTickSeconds = 0.2f;

}  // namespace

void ControlPole::Bind(Fields& fields) {
  fields("inclineSpeed", inclineSpeed);
  fields("reverseSpeed", reverseSpeed);
  fields("downUpSpeed", downUpSpeed);
}

void ControlPole::OnFirstFrame() {
  Node& node = GetNode();
  // "CityLeftControlPole" yields "City"; a name without that suffix is taken whole. If no style
  // lists the result, m_style stays null and OnStep logs instead of moving.
  type = node.name.substr(0, node.name.find("LeftControlPole"));
  for (const Style& style : kStyles) {
    if (std::ranges::count(style.themes, type) > 0) m_style = &style;
  }
  poleTra = node.At(m_style ? m_style->part : ".");
  basePoint = node.At(m_style ? m_style->pivot : ".");
  // Taken once, before the gate moves, because a sliding gate carries its pivot along.
  baseVec3 = basePoint->Position();
}

void ControlPole::TurnUp() {
  shouldMove = Up = true;
  // A further call during the hold refills the count that Hold is running down, and one during
  // closing sends the gate back up.
  waitTime = kHoldTicks;
}

void ControlPole::OnStep() {
  if (!shouldMove) return;
  if (!m_style) return Log::Warning("该类型未设置杆子逻辑:{}", type);
  if (!Move(Up) && Up && !m_hold.Running()) m_hold = Start(Hold());
}

bool ControlPole::Move(bool open) {
  const float sign = open ? 1.0f : -1.0f;
  const float remaining = (open ? m_style->open : m_style->closed) - poleTra->LocalPosition()[m_style->axis];
  // The last factor makes the test work for both orders of open and closed. Port opening at 1.0:
  // -0.9 * 1 * -1.759 is positive, so it moves; past 0.1 the product turns negative and it stops.
  if (remaining * sign * (m_style->open - m_style->closed) <= 0) return false;

  if (m_style->motion == Motion::Slide) {
    poleTra->SetPosition(poleTra->Position() + kUp * (sign * downUpSpeed));
  } else if (m_style->motion == Motion::Tilt) {
    poleTra->RotateAround(baseVec3, kForward, sign * inclineSpeed);
  } else {
    poleTra->RotateAround(baseVec3, kUp, -sign * reverseSpeed);
  }
  return true;
}

Routine ControlPole::Hold() {
  for (; waitTime > 0; --waitTime) co_await Seconds(kTickSeconds);
  Up = false;
}

void ControlPole::PlayEffect() {
  if (!basePoint) return;
  if (!colorRibborn) {
    const Node& ribbon = Instantiate(ResMgr::Load("PackColor3D"), *basePoint);
    colorRibborn = ribbon.Child(0).Require<Particles>();
  }
  // A sliding gate is its own pivot, and is up in the air by now.
  colorRibborn->GetNode().Parent()->SetPosition(baseVec3);
  colorRibborn->Play();
}

}  // namespace Quarvel
