#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace Quarvel {
namespace {

using Canvases = std::vector<Handle<Canvas>>;

Rect WholeCanvas() { return {Vec2{0}, Canvas::FromScreen(ScreenSize())}; }

void Fit(Node& node) {
  node.SetSize(WholeCanvas().Size());
  node.SetPosition({WholeCanvas().Center(), 0});
}

void Collect(const Node& node, PlacedGraphic placed, std::vector<PlacedGraphic>& into) {
  if (!node.Active()) return;
  for (const auto& component : node.Components()) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->Running()) {
      placed.alpha *= group->alpha;
      placed.blocksPointer &= group->blocksPointer;
    }
  }
  for (const auto& component : node.Components()) {
    placed.graphic = dynamic_cast<Graphic*>(component.get());
    if (placed.graphic && placed.graphic->Running()) into.push_back(placed);
  }
  if (node.ChildCount() == 0) return;
  if (const Mask* mask = node.Get<Mask>(); mask && mask->Running()) {
    placed.clip = placed.clip.Intersection(node.WorldRect());
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), placed, into);
}

}  // namespace

float Canvas::PixelsPerUnit() { return std::min(ScreenSize().x / kWidth, ScreenSize().y / kLeastHeight); }

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> all;
  for (const Handle<Canvas>& canvas : PerRun<Canvases>()) {
    if (canvas && canvas->Running()) all.push_back(canvas.Get());
  }
  std::ranges::stable_sort(all, {}, &Canvas::order);
  return all;
}

void Canvas::FitAll() {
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

}  // namespace Quarvel
