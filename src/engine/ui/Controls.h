// Buttons, toggles and sliders. A control takes presses anywhere in its node's rectangle.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"

namespace Quarvel {

class Control : public Component {
 public:
  /// When false, presses still land on the control but do nothing.
  bool interactable = true;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
};

class Button : public Control, public PressListener, public ClickListener {
 public:
  Signal<> onClick;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnClick(const PointerEvent&) override;

 protected:
  void Bind(Fields& fields) override;
  void OnDisable() override;

 private:
  void ShowPressed(bool pressed);

  Handle<Node> m_face;  ///< Sinks while the button is held.
  float m_sink = 6;
  bool m_pressed = false;
};

/// Of the toggles below this node, exactly one stays on.
class ToggleGroup : public Component {};

class Toggle : public Control, public ClickListener {
 public:
  /// Raised by every change, whether the player or the code made it.
  Signal<bool> onChange;

  bool IsOn() const { return m_on; }
  void SetOn(bool on);

  void OnClick(const PointerEvent&) override;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  void ShowState() const;

  bool m_on = false;
  Handle<Node> m_whenOn;
  Handle<Node> m_whenOff;
};

/// A progress bar, which the player can also drag when it is interactable (it is not, unless the template says so).
class Slider : public Control, public PressListener, public DragListener {
 public:
  Slider() { interactable = false; }

  Signal<float> onChange;

  float Value() const { return m_value; }
  /// Clamped to the range.
  void SetValue(float value);
  void SetRange(float min, float max);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  void ShowValue() const;

  float m_value = 0;
  float m_min = 0;
  float m_max = 1;
  bool m_wholeNumbers = false;
  Handle<Shape> m_fill;
  Handle<Node> m_knob;  ///< Its anchor runs along its parent.
};

}  // namespace Quarvel
