/*
 * Fits canvases to the screen and works out what they show. CollectGraphics walks down each
 * running canvas and hands on the alpha, clip and pointer blocking that ancestors impose.
 * GraphicsInView keeps what paints something on the screen, and ScreensInView turns that into
 * screens. The canvases come from a per-run list of handles which OnCreate fills, so readers must
 * skip those that are gone.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Quarvel {
namespace {

using Canvases = std::vector<Handle<Canvas>>;

Rect WholeCanvas() { return {Vec2{0}, Canvas::FromScreen(ScreenSize())}; }

void Fit(Node& node) {
  node.SetSize(WholeCanvas().Size());
  node.SetPosition({WholeCanvas().Center(), 0});
}

// `placed` is passed by value, so what a node changes reaches its children but not its siblings.
// Alphas multiply: a group at 0.5 inside another at 0.5 leaves 0.25. One group that does not block
// pointers is enough to let them through everything below it.
void Collect(const Node& node, PlacedGraphic placed, std::vector<PlacedGraphic>& into) {
  if (!node.Active()) return;
  for (const auto& component : node.Components()) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->Running()) {
      placed.alpha *= group->alpha;
      placed.blocksPointer &= group->blocksPointer;
    }
  }
  // Groups are gathered in a loop of their own first, so they act on their node's graphics
  // whatever the order of the components. A node's graphics go in before its children's and so lie
  // behind them.
  for (const auto& component : node.Components()) {
    placed.graphic = dynamic_cast<Graphic*>(component.get());
    if (placed.graphic && placed.graphic->Running()) into.push_back(placed);
  }
  if (node.ChildCount() == 0) return;
  // The clip narrows only after the node's own graphics are stored, so a mask cuts its children
  // and not itself.
  if (const Mask* mask = node.Get<Mask>(); mask && mask->Running()) {
    placed.clip = placed.clip.Intersection(node.WorldRect());
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), placed, into);
}

}  // namespace

// The smaller scale wins. A 1080 by 1920 window gives min(1.5, 2) = 1.5, a canvas of 720 by 1280;
// a 1600 by 960 window gives min(2.22, 1) = 1, a canvas of 1600 by 960.
float Canvas::PixelsPerUnit() { return std::min(ScreenSize().x / kWidth, ScreenSize().y / kLeastHeight); }

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> all;
  for (const Handle<Canvas>& canvas : PerRun<Canvases>()) {
    if (canvas && canvas->Running()) all.push_back(canvas.Get());
  }
  // The sort is stable, so canvases of equal order stay in the order of their creation.
  std::ranges::stable_sort(all, {}, &Canvas::order);
  return all;
}

void Canvas::FitAll() {
  // Canvases that are not running are fitted too, so they have the right size when they come back.
  for (const Handle<Canvas>& canvas : PerRun<Canvases>()) {
    if (canvas) Fit(canvas->GetNode());
  }
}

void Canvas::Bind(Fields& fields) { fields("order", order); }

void Canvas::OnCreate() {
  Canvases& canvases = PerRun<Canvases>();
  std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
  canvases.emplace_back(this);
  Fit(GetNode());
}

Tween CanvasGroup::FadeTo(float target, float seconds) {
  // The starting alpha is read when the tween first moves, so a delayed fade sets out from the
  // value at that moment.
  return Tween(GetNode(), seconds,
               [this, target] { return [this, from = alpha, target](float t) { alpha = glm::mix(from, target, t); }; });
}

void CanvasGroup::Bind(Fields& fields) {
  fields("alpha", alpha);
  fields("blocksPointer", blocksPointer);
}

std::vector<PlacedGraphic> CollectGraphics() {
  std::vector<PlacedGraphic> graphics;
  for (const Canvas* canvas : Canvas::All()) Collect(canvas->GetNode(), {.clip = WholeCanvas()}, graphics);
  return graphics;
}

const Node* ScreenOf(const Node& node) {
  const Node* screen = nullptr;
  // The walk goes on to the root and each match replaces the last, so the outermost one wins. For
  // canvas, layer, A, B, a start at B gives A; the layer itself is passed over although its parent
  // is a canvas.
  for (const Node* step = &node; step->Parent(); step = step->Parent()) {
    const Node& parent = *step->Parent();
    if (parent.Get<ScreenLayer>() || (parent.Get<Canvas>() && !step->Get<ScreenLayer>())) screen = step;
  }
  return screen;
}

Rect PaintedArea(const Graphic& graphic) {
  const Node& node = graphic.GetNode();
  const auto* text = dynamic_cast<const Text*>(&graphic);
  if (!text) return node.WorldRect();
  if (text->text.empty()) return {};
  const Rect local = text->Bounds();
  const Vec2 first = node.ToWorld({local.min, 0});
  Rect area{first, first};
  // All four corners are needed, because on a rotated node any of them can be the outermost.
  for (const Vec2 corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
    const Vec2 point = node.ToWorld({corner, 0});
    area = {glm::min(area.min, point), glm::max(area.max, point)};
  }
  return area;
}

std::vector<const Graphic*> GraphicsInView() {
  std::vector<const Graphic*> inView;
  for (const PlacedGraphic& placed : CollectGraphics()) {
    const Graphic& graphic = *placed.graphic;
    // A bare graphic is an invisible tap area.
    if (typeid(graphic) == typeid(Graphic) || placed.alpha * graphic.color.a <= 0) continue;
    if (!PaintedArea(graphic).Intersection(placed.clip).Intersection(WholeCanvas()).Empty()) inView.push_back(&graphic);
  }
  return inView;
}

std::vector<const Node*> ScreensInView() {
  std::vector<const Node*> screens;
  for (const Graphic* graphic : GraphicsInView()) {
    const Node* const screen = ScreenOf(graphic->GetNode());
    if (screen && (screens.empty() || screens.back() != screen)) screens.push_back(screen);
  }
  return screens;
}

}  // namespace Quarvel
