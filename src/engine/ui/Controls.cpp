/*
 * Turns pointer events into presses, switches and drags. A control puts a pointer-blocking graphic
 * on its node, and its listener methods check `interactable` before they act. Toggle and Slider
 * send clicks and drags through the same setters that code calls; these store the value, update
 * the visuals and raise onChange only when the value differs.
 */
#include "engine/ui/Controls.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Quarvel {

void Control::Bind(Fields& fields) { fields("interactable", interactable); }

void Control::OnCreate() { GetNode().Add<Graphic>().blocksPointer = true; }

void Button::Bind(Fields& fields) {
  Control::Bind(fields);
  fields.Optional("face", m_face);
  fields("sink", m_sink);
}

void Button::OnPointerDown(const PointerEvent&) { ShowPressed(interactable); }

void Button::OnPointerUp(const PointerEvent&) { ShowPressed(false); }

void Button::OnClick(const PointerEvent&) {
  if (interactable) onClick();
}

// A button disabled while held would otherwise keep its face sunk.
void Button::OnDisable() { ShowPressed(false); }

void Button::ShowPressed(bool pressed) {
  // The face moves relative to where it is, so each sinking needs exactly one rise. With a sink of
  // 6, a press takes y from 0 to -6 and the release back to 0; a second release changes nothing
  // and returns here.
  if (std::exchange(m_pressed, pressed) == pressed || !m_face) return;
  m_face->SetAnchoredPosition(m_face->AnchoredPosition() + Vec2{0, pressed ? -m_sink : m_sink});
}

void Toggle::Bind(Fields& fields) {
  Control::Bind(fields);
  fields("on", m_on);
  fields.Optional("whenOn", m_whenOn);
  fields.Optional("whenOff", m_whenOff);
}

void Toggle::OnCreate() {
  Control::OnCreate();
  ShowState();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(m_on, on) == on) return;
  ShowState();
  if (const auto* group = GetNode().GetAbove<ToggleGroup>(); group && on) {
    for (Toggle* other : group->GetNode().GetAllBelow<Toggle>()) {
      // Toggles that answer to another group nested inside this one are left alone. SetOn(false)
      // skips this branch, so the calls go no deeper.
      if (other != this && other->GetNode().GetAbove<ToggleGroup>() == group) other->SetOn(false);
    }
  }
  onChange(on);
}

void Toggle::OnClick(const PointerEvent&) {
  // In a group a click can only switch on, so clicking the toggle that is on changes nothing;
  // outside one it flips.
  if (interactable) SetOn(!m_on || GetNode().GetAbove<ToggleGroup>());
}

void Toggle::ShowState() const {
  if (m_whenOn) m_whenOn->SetActive(m_on);
  if (m_whenOff) m_whenOff->SetActive(!m_on);
}

void Slider::Bind(Fields& fields) {
  Control::Bind(fields);
  fields("value", m_value);
  fields("min", m_min);
  fields("max", m_max);
  fields("wholeNumbers", m_wholeNumbers);
  fields.Optional("fill", m_fill);
  fields.Optional("knob", m_knob);
}

void Slider::OnCreate() {
  // A mere progress bar lets presses through to whatever it lies on.
  if (interactable) Control::OnCreate();
  SetRange(m_min, m_max);
}

void Slider::SetValue(float value) {
  value = glm::clamp(m_wholeNumbers ? std::round(value) : value, m_min, m_max);
  const bool changed = std::exchange(m_value, value) != value;
  // Shown even when the value is unchanged, because SetRange may have moved the ends: 5 is half of
  // 0 to 10 but a quarter of 0 to 20.
  ShowValue();
  if (changed) onChange(value);
}

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  SetValue(m_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = GetNode().WorldRect();
  // An empty track would mean dividing by zero below.
  if (!interactable || track.Empty()) return;
  // With a track from 100 to 300 and a range of 0 to 10, a pointer at 150 gives 2.5. Past the ends
  // the mix overshoots, and SetValue clamps it.
  SetValue(glm::mix(m_min, m_max, (Canvas::FromScreen(event.position).x - track.min.x) / track.Size().x));
}

void Slider::ShowValue() const {
  // A range without length shows as empty instead of dividing by zero.
  const float share = m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0;
  if (m_knob) m_knob->SetAnchor({share, 0.5f});
  if (!m_fill) return;
  for (const auto& component : m_fill->GetNode().Components()) {
    if (auto* shape = dynamic_cast<Shape*>(component.get())) shape->fill = share;
  }
}

}  // namespace Quarvel
