#include "engine/ui/Input.h"

#include <deque>
#include <map>
#include <set>

#include "engine/Runtime.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Quarvel::Input {
namespace {

/// Pixels between the two fingers of a wheel's pinch, and how much one notch changes that.
constexpr float kPinchSpan = 400;
constexpr float kPinchPerNotch = 40;
constexpr float kMaxPinchNotches = 8;

bool Reachable(const Node& node) {
  const Node* cover = Runtime::Instance().Cover();
  return !cover || node.IsInside(*cover);
}

template <class Listener>
Node* FindListener(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->Running() && dynamic_cast<Listener*>(component.get())) return node;
    }
  }
  return nullptr;
}

template <class Listener, class Parameter, class Argument>
void Send(const Handle<Node>& node, void (Listener::*callback)(Parameter), const Argument& argument) {
  if (!node) return;
  const auto& components = node->Components();
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    auto* listener = dynamic_cast<Listener*>(components[i].get());
    if (listener && components[i]->Running()) Guarded([&] { (listener->*callback)(argument); });
  }
}

Node* FrontAt(Vec2 point) {
  const std::vector<Node*> hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

/// What a tap did to the screens in view, as far as it has been seen.
struct Watch {
  /// Real seconds.
  double liftedAt = 0;
  Vec2 position{0};
  std::vector<Handle<const Node>> before;
  /// Some screen has come into view or left it since the tap.
  bool changed = false;

  bool Open() const { return Time::Now(Clock::Real) < liftedAt + kGestureSeconds; }
  /// Within the reach of the same gesture's next tap.
  bool Near(Vec2 point) const {
    const Vec2 screen = ScreenSize();
    return glm::length(point - position) <= kGestureReach * std::min(screen.x, screen.y);
  }
  void Look(const std::vector<const Node*>& now) {
    changed = changed || !std::ranges::equal(before, now, {}, &Handle<const Node>::Get);
  }
};

/// One finger, from its press to its release.
class Finger {
 public:
  /// A finger that `clicks` not is a swipe from the start, and clicks nothing when it lifts.
  Finger(int id, Vec2 position, bool clicks = true)
      : touch{id, Touch::Phase::Began, position}, m_event{position, position} {
    Node* const front = FrontAt(position);
    touch.overUi = front != nullptr;
    m_pressed = FindListener<PressListener>(front);
    if (clicks) m_clicked = FindListener<ClickListener>(front);
    m_dragged = FindListener<DragListener>(front);
    Send(m_pressed, &PressListener::OnPointerDown, m_event);
  }

  /// It has gone as far from its press as a drag needs: it is no tap.
  bool Strayed() const { return m_strayed; }

  void MoveTo(Vec2 position) {
    if (position == touch.position) return;
    touch.delta += position - std::exchange(touch.position, position);
    touch.phase = Touch::Phase::Moved;
    m_strayed |= glm::distance(position, m_event.pressPosition) >= kDragThreshold;
    if (!m_dragged || !Reachable(*m_dragged)) return;
    if (!m_dragging && glm::distance(position, m_event.pressPosition) < kDragThreshold) return;

    m_event.delta = position - std::exchange(m_event.position, position);
    if (!std::exchange(m_dragging, true)) BeginDrag();
    Send(m_dragged, &DragListener::OnDrag, m_event);
  }

  void Release(Vec2 position, bool click = true) {
    MoveTo(position);
    touch.phase = Touch::Phase::Ended;
    m_event.position = position;
    Send(m_pressed, &PressListener::OnPointerUp, m_event);
    if (click && m_clicked && m_clicked.Get() == FindListener<ClickListener>(FrontAt(position))) {
      Send(m_clicked, &ClickListener::OnClick, m_event);
    }
    if (m_dragging) Send(m_dragged, &DragListener::OnDragEnd, m_event);
  }

  Touch touch;
  /// The tap that this finger landed near, in its moment.
  std::shared_ptr<const Watch> follows;

 private:
  void BeginDrag() {
    if (m_clicked != m_dragged) m_clicked = nullptr;
    if (m_pressed != m_dragged) Send(std::exchange(m_pressed, nullptr), &PressListener::OnPointerUp, m_event);
    Send(m_dragged, &DragListener::OnDragBegin, m_event);
  }

  PointerEvent m_event;
  Handle<Node> m_pressed;
  Handle<Node> m_clicked;
  Handle<Node> m_dragged;
  bool m_dragging = false;
  bool m_strayed = false;
};

/// Plays wheel turns as two fingers that land, move and lift in three frames.
class WheelPinch {
 public:
  void Add(Vec2 center, float notches, bool overUi) {
    m_center = center;
    m_notches += notches;
    m_overUi = overUi;
  }

  void NextFrame(std::vector<Touch>& touches) {
    float change = 0;
    if (!m_phase || m_phase == Touch::Phase::Ended) {
      m_phase = m_notches != 0 ? std::optional(Touch::Phase::Began) : std::nullopt;
      m_span = kPinchSpan;
    } else if (m_phase == Touch::Phase::Began) {
      m_phase = Touch::Phase::Moved;
      change = kPinchPerNotch * glm::clamp(std::exchange(m_notches, 0.0f), -kMaxPinchNotches, kMaxPinchNotches);
      m_span += change;
    } else {
      m_phase = Touch::Phase::Ended;
    }
    if (!m_phase || !touches.empty()) return;
    touches.push_back({-1, *m_phase, m_center - Vec2{m_span / 2, 0}, {-change / 2, 0}, m_overUi});
    touches.push_back({-2, *m_phase, m_center + Vec2{m_span / 2, 0}, {change / 2, 0}, m_overUi});
  }

 private:
  std::optional<Touch::Phase> m_phase;
  Vec2 m_center{0};
  float m_notches = 0;
  float m_span = kPinchSpan;
  bool m_overUi = false;
};

struct Event {
  enum class Kind { Press, Move, Release, Wheel };

  Kind kind;
  int finger;
  Vec2 position;
  float notches = 0;
};

struct Pointers {
  void BeginFrame() {
    std::erase_if(fingers, [](const auto& entry) { return entry.second.touch.phase == Touch::Phase::Ended; });
    for (auto& [id, finger] : fingers) {
      finger.touch.phase = Touch::Phase::Still;
      finger.touch.delta = Vec2{0};
    }
    std::erase_if(taps, [](const auto& tap) { return !tap->Open(); });
    if (std::ranges::all_of(taps, &Watch::changed)) return;
    const std::vector<const Node*> now = ScreensInView();
    for (const auto& tap : taps) tap->Look(now);
  }

  /// A finger that has landed or lifted in this frame does nothing more until the next, so that polling sees both.
  bool MustWait(const Event& event) const {
    const auto found = fingers.find(event.finger);
    if (event.kind == Event::Kind::Wheel || found == fingers.end()) return false;
    return found->second.touch.phase == Touch::Phase::Began || found->second.touch.phase == Touch::Phase::Ended;
  }

  void Deliver(const Event& event) {
    const auto found = fingers.find(event.finger);
    const auto holding = held.find(event.finger);
    if (event.kind == Event::Kind::Wheel) {
      TurnWheel(event);
    } else if (event.kind == Event::Kind::Press) {
      const std::shared_ptr<const Watch> first = FirstOfGesture(event.position);
      if (first && first->changed) {
        held.insert_or_assign(event.finger, event.position);
      } else {
        fingers.try_emplace(event.finger, event.finger, event.position).first->second.follows = first;
      }
    } else if (holding != held.end()) {
      // A swipe or a pan begun at once is the player's next move, and goes through from where it landed, but clicks
      // nothing. A tap is the second of its gesture, and goes no further.
      if (event.kind == Event::Kind::Move && glm::distance(event.position, holding->second) < kDragThreshold) return;
      if (event.kind == Event::Kind::Move) {
        fingers.try_emplace(event.finger, event.finger, holding->second, false);
        waiting.push_front(event);
      }
      held.erase(holding);
    } else if (found != fingers.end()) {
      if (event.kind == Event::Kind::Move) {
        found->second.MoveTo(event.position);
      } else {
        Lift(found->second, event.position);
      }
    }
  }

  void Lift(Finger& finger, Vec2 position) {
    finger.MoveTo(position);
    // The tap before showed what it did only after this finger landed: this is the second of its gesture.
    const bool second = finger.follows && finger.follows->changed;
    if (finger.Strayed() || second) return finger.Release(position, !second);
    auto tap = std::make_shared<Watch>();
    for (const Node* screen : ScreensInView()) tap->before.emplace_back(screen);
    finger.Release(position);
    tap->liftedAt = Time::Now(Clock::Real);
    tap->position = position;
    tap->Look(ScreensInView());
    taps.push_back(std::move(tap));
  }

  /// The tap, in its moment, whose gesture a press there continues; one that has changed the screens first.
  std::shared_ptr<const Watch> FirstOfGesture(Vec2 position) const {
    std::shared_ptr<const Watch> first;
    for (const auto& tap : taps) {
      if (tap->Open() && tap->Near(position) && (!first || tap->changed)) first = tap;
    }
    return first;
  }

  bool SwallowsPresses() const {
    return std::ranges::any_of(taps, [](const auto& tap) { return tap->changed && tap->Open(); });
  }

  void TurnWheel(const Event& event) {
    Node* const front = FrontAt(event.position);
    if (Node* listener = FindListener<WheelListener>(front)) {
      Send(listener, &WheelListener::OnWheel, event.notches);
    } else {
      pinch.Add(event.position, event.notches, front != nullptr);
    }
  }

  std::deque<Event> waiting;
  std::map<int, Finger> fingers;
  /// Fingers that landed near a tap that has opened or closed something, in its moment, and where they landed; until
  /// they show themselves a tap or a swipe.
  std::map<int, Vec2> held;
  /// The taps whose moment lasts, oldest first.
  std::vector<std::shared_ptr<Watch>> taps;
  WheelPinch pinch;
  std::vector<Touch> touches;
};

bool Hits(const PlacedGraphic& placed, Vec2 point) {
  if (!placed.blocksPointer || !placed.graphic->blocksPointer || !placed.clip.Contains(point)) return false;
  const Node& node = placed.graphic->GetNode();
  const Rect box = node.WorldRect();
  return !box.Empty() && box.Contains(point) && node.LocalRect().Contains(node.ToLocal({point, node.Position().z})) &&
         Reachable(node);
}

}  // namespace

std::span<const Touch> Touches() { return PerRun<Pointers>().touches; }

bool SwallowsPresses() { return PerRun<Pointers>().SwallowsPresses(); }

std::vector<Node*> RaycastAll(Vec2 screenPoint) {
  std::vector<Node*> hits;
  for (const PlacedGraphic& placed : CollectGraphics()) {
    Node* const node = &placed.graphic->GetNode();
    if (Hits(placed, Canvas::FromScreen(screenPoint)) && (hits.empty() || hits.back() != node)) hits.push_back(node);
  }
  std::ranges::reverse(hits);
  return hits;
}

void SendClick(Node& node, const PointerEvent& event) {
  Send(FindListener<ClickListener>(&node), &ClickListener::OnClick, event);
}

void Press(int finger, Vec2 position) { PerRun<Pointers>().waiting.push_back({Event::Kind::Press, finger, position}); }

void Move(int finger, Vec2 position) { PerRun<Pointers>().waiting.push_back({Event::Kind::Move, finger, position}); }

void Release(int finger, Vec2 position) {
  PerRun<Pointers>().waiting.push_back({Event::Kind::Release, finger, position});
}

void Wheel(Vec2 position, float notches) {
  PerRun<Pointers>().waiting.push_back({Event::Kind::Wheel, 0, position, notches});
}

void Dispatch() {
  Pointers& pointers = PerRun<Pointers>();
  pointers.BeginFrame();
  while (!pointers.waiting.empty() && !pointers.MustWait(pointers.waiting.front())) {
    const Event event = pointers.waiting.front();
    pointers.waiting.pop_front();
    pointers.Deliver(event);
  }
  pointers.touches.clear();
  for (const auto& [id, finger] : pointers.fingers) pointers.touches.push_back(finger.touch);
  pointers.pinch.NextFrame(pointers.touches);
  if (Runtime::Instance().Cover()) pointers.touches.clear();
}

}  // namespace Quarvel::Input
