/*
 * Finds what is in view on the game's canvases and gives it in pixels from the top-left corner.
 * Labels come from the graphics in view; buttons come from a walk over the canvases, which keeps a
 * node only if it takes taps and a hit test at its centre leads back to it.
 */
#include "drive/View.h"

#include <fmt/ranges.h>

#include "engine/Engine.h"

namespace Quarvel::View {
namespace {

std::string ScreenNameOf(const Node& node) {
  const Node* screen = ScreenOf(node);
  return screen ? screen->name : "";
}

// Flipping turns top into bottom, so the corners swap their y values to keep min below max. On a
// screen 1280 high, y from 100 to 300 becomes 980 to 1180.
Rect ToPixels(const Rect& units) {
  const Vec2 min = Canvas::ToScreen(units.min);
  const Vec2 max = Canvas::ToScreen(units.max);
  return {Flipped({min.x, max.y}), Flipped({max.x, min.y})};
}

// A slider counts as a control only while it is interactable. Other controls count even when they
// are not, and Buttons then reports them as such.
bool TakesTaps(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const auto* slider = dynamic_cast<const Slider*>(component.get());
    const bool control = slider ? slider->interactable : dynamic_cast<const Control*>(component.get()) != nullptr;
    return component->Running() && (control || dynamic_cast<ClickListener*>(component.get()));
  });
}

bool TapAtCentreReaches(const Node& node) {
  const Node* cover = Runtime::Instance().Cover();
  // While a cover is up, only the cover itself and the nodes inside it can be reached.
  if (cover && &node != cover && !node.IsInside(*cover)) return false;
  const Rect area = node.WorldRect();
  const Vec2 centre = Canvas::ToScreen(area.Center());
  if (area.Empty() || !Rect{Vec2{0}, ScreenSize()}.Contains(centre)) return false;
  const std::vector<Node*> hits = Input::RaycastAll(centre);
  // The foremost hit may be a text or picture lying on the button, so the search climbs to the
  // nearest ancestor that takes taps.
  const Node* taker = hits.empty() ? nullptr : hits.front();
  while (taker && !TakesTaps(*taker)) taker = taker->Parent();
  return taker == &node;
}

std::string TextOn(Node& node) {
  std::vector<std::string_view> texts;
  for (const Text* text : node.GetAllBelow<Text>()) {
    if (text->Running() && !text->text.empty()) texts.push_back(text->text);
  }
  return fmt::to_string(fmt::join(texts, " "));
}

}  // namespace

Vec2 Flipped(Vec2 point) { return {point.x, ScreenSize().y - point.y}; }

std::vector<std::string> Screens() {
  std::vector<std::string> names;
  for (const Node* screen : ScreensInView()) names.push_back(screen->name);
  return names;
}

std::vector<Label> Texts() {
  std::vector<Label> labels;
  for (const Graphic* graphic : GraphicsInView()) {
    if (const auto* text = dynamic_cast<const Text*>(graphic)) {
      labels.push_back({text->text, ScreenNameOf(text->GetNode()), ToPixels(PaintedArea(*text))});
    }
  }
  return labels;
}

std::vector<Target> Buttons() {
  std::vector<Target> targets;
  for (Canvas* canvas : Canvas::All()) {
    canvas->GetNode().Visit([&](Node& node) {
      if (TakesTaps(node) && TapAtCentreReaches(node)) {
        const Control* control = node.Get<Control>();
        targets.push_back({node.name, ScreenNameOf(node), TextOn(node), ToPixels(node.WorldRect()),
                           !control || control->interactable});
      }
      return node.Active();
    });
  }
  return targets;
}

}  // namespace Quarvel::View
