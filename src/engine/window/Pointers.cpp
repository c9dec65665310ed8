/*
 * Turns SDL mouse and touch events into presses, moves and releases of small finger numbers for
 * Input. Handle works out a key and a screen point, and Press enters the key in m_down, where Move
 * and Release look it up. Only Press adds to that map, so a hovering mouse, a touchpad's fingers
 * and a press on the bars send nothing afterwards either.
 */
#include "engine/window/Pointers.h"

#include <SDL.h>

#include "engine/ui/Input.h"

namespace Quarvel {
namespace {

constexpr std::pair<std::int64_t, std::int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

/// A touchpad reports its fingers too, but they stand nowhere on the screen.
bool IsOnTouchpad(const SDL_TouchFingerEvent& touch) {
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(touch.touchId);
  return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void Pointers::Handle(const SDL_Event& event, const Viewport& viewport) {
  const auto mouseAt = [&](const auto& mouse) { return viewport.ToScreen({mouse.x, mouse.y}); };
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // SDL gives finger positions as shares of the window: 0.5 across 400 units is 200. Called only
  // for finger events, as the union holds other data otherwise.
  const auto touchAt = [&] { return viewport.ToScreen(Vec2{touch.x, touch.y} * Vec2{viewport.units}); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(kMouse, mouseAt(event.button), viewport);
      break;
    case SDL_MOUSEMOTION:
      Move(kMouse, mouseAt(event.motion));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Release(kMouse, mouseAt(event.button));
      break;
    case SDL_MOUSEWHEEL: {
      glm::ivec2 mouse{0};
      SDL_GetMouseState(&mouse.x, &mouse.y);
      if (event.wheel.preciseY != 0) Input::Wheel(mouseAt(mouse), event.wheel.preciseY);
      break;
    }
    case SDL_FINGERDOWN:
      if (!IsOnTouchpad(touch)) Press({touch.touchId, touch.fingerId}, touchAt(), viewport);
      break;
    case SDL_FINGERMOTION:
      Move({touch.touchId, touch.fingerId}, touchAt());
      break;
    case SDL_FINGERUP:
      Release({touch.touchId, touch.fingerId}, touchAt());
      break;
  }
}

void Pointers::Press(Key key, Vec2 point, const Viewport& viewport) {
  // A key pressed again without a release first gives up its old finger, even if the new press is
  // then refused.
  Release(key, point);
  if (!viewport.Contains(point)) return;
  // The lowest free number: with 0 and 2 down, the next is 1.
  int finger = 0;
  while (std::ranges::any_of(m_down, [&](const auto& down) { return down.second == finger; })) ++finger;
  m_down[key] = finger;
  Input::Press(finger, point);
}

// The point is not checked against the viewport, so a drag may run on over the bars.
void Pointers::Move(Key key, Vec2 point) const {
  if (const auto found = m_down.find(key); found != m_down.end()) Input::Move(found->second, point);
}

void Pointers::Release(Key key, Vec2 point) {
  if (const auto lifted = m_down.extract(key)) Input::Release(lifted.mapped(), point);
}

}  // namespace Quarvel
