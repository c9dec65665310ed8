/*
 * Scrolls by setting the content's anchored y. Drags and the wheel place it directly, and
 * OnLateFrame either measures the speed of a drag or lets the list coast. The end of a drag only
 * clears a flag, so Coast starts from the speed measured last.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace Quarvel {
namespace {

/// Per second: how fast coasting dies away, the list springs back, and the finger's speed is taken up.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kSpeedTracking = 25;
/// Canvas units a second below which the list comes to rest.
constexpr float kRestSpeed = 5;
/// The share of the finger's way that the list follows beyond its ends.
constexpr float kOverdragShare = 0.35f;
constexpr float kUnitsPerNotch = 110;

}  // namespace

void ScrollView::Bind(Fields& fields) { fields("content", m_content); }

// The view needs a graphic that blocks pointers, or a press in a gap between items would find no
// way to this listener.
void ScrollView::OnCreate() { GetNode().Add<Graphic>().blocksPointer = true; }

void ScrollView::OnDisable() {
  m_dragging = false;
  m_velocity = 0;
}

float ScrollView::Offset() const { return m_content->AnchoredPosition().y; }

float ScrollView::MaxOffset() const { return std::max(m_content->Size().y - GetNode().Size().y, 0.0f); }

// Content no longer than the view counts as at the top, which also avoids a division by zero.
float ScrollView::NormalizedPosition() const { return MaxOffset() > 0 ? 1 - Offset() / MaxOffset() : 1; }

void ScrollView::SetNormalizedPosition(float position) {
  m_velocity = 0;
  SetOffset((1 - position) * MaxOffset());
}

void ScrollView::SetOffset(float offset) { m_content->SetAnchoredPosition({m_content->AnchoredPosition().x, offset}); }

void ScrollView::OnDragBegin(const PointerEvent& event) {
  m_dragging = true;
  m_velocity = 0;
  // Takes the finger from before this event's delta, so the next OnDrag counts that movement too.
  m_dragOrigin = Offset() - Canvas::FromScreen(event.position - event.delta).y;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float wanted = m_dragOrigin + Canvas::FromScreen(event.position).y;
  // Inside the range both values are equal. With an end at 600, a wanted 700 gives 635.
  SetOffset(glm::mix(glm::clamp(wanted, 0.0f, MaxOffset()), wanted, kOverdragShare));
}

void ScrollView::OnDragEnd(const PointerEvent&) { m_dragging = false; }

void ScrollView::OnWheel(float notches) {
  m_velocity = 0;
  SetOffset(glm::clamp(Offset() - notches * kUnitsPerNotch, 0.0f, MaxOffset()));
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::Delta(Clock::Real);
  if (!m_dragging) {
    Coast(seconds);
  } else if (seconds > 0) {
    // The exponential keeps the smoothing alike at any frame rate; at 1/60 s about a third of the
    // new speed is taken. A finger that rests before lifting lets the speed die away.
    m_velocity = glm::mix((Offset() - m_lastOffset) / seconds, m_velocity, std::exp(-kSpeedTracking * seconds));
  }
  // Comparing once a frame catches moves from every source and raises one signal for them
  // together.
  if (std::exchange(m_lastOffset, Offset()) != Offset()) onScroll(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + m_velocity * seconds;
  const float inside = glm::clamp(offset, 0.0f, MaxOffset());
  // Only the part beyond an end shrinks: 40 units over become about 32 after 1/60 s. Under half a
  // unit, the list settles on the end.
  const float beyond = (offset - inside) * std::exp(-kSpring * seconds);
  m_velocity *= std::exp(-(offset == inside ? kFriction : 2 * kSpring) * seconds);
  if (std::abs(m_velocity) < kRestSpeed) m_velocity = 0;
  SetOffset(std::abs(beyond) < 0.5f ? inside : inside + beyond);
}

}  // namespace Quarvel
