// The root of a tree of screens, and the components that act on everything below their node.
#pragma once

#include "engine/scene/Node.h"

namespace Quarvel {

class Graphic;

/// Makes its node cover the screen: 720 units wide, and as high as the window's shape gives. A window broader than the
/// tablet's 3:4 keeps the canvas 960 units high instead, and widens it, so that no screen reaches out of view.
class Canvas : public Component {
 public:
  static constexpr float kWidth = 720;
  static constexpr float kLeastHeight = 960;

  /// Canvases of a higher order are drawn over, and hit before, those of a lower one.
  int order = 0;

  static float PixelsPerUnit();
  static Vec2 FromScreen(Vec2 pixels) { return pixels / PixelsPerUnit(); }
  static Vec2 ToScreen(Vec2 units) { return units * PixelsPerUnit(); }
  /// The running canvases, back to front.
  static std::vector<Canvas*> All();
  /// Follows a change of the screen's size. Only the Runtime calls this.
  static void FitAll();

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// When false, pointers pass through everything below.
  bool blocksPointer = true;

  Tween FadeTo(float target, float seconds);

 protected:
  void Bind(Fields& fields) override;
};

/// Clips everything below to its node's rectangle, for drawing and for pointers.
class Mask : public Component {};

/// Its node's children are screens, as the children of a canvas are: the layers that a scene keeps its screens in.
class ScreenLayer : public Component {};

/// A graphic as its ancestors leave it.
struct PlacedGraphic {
  Graphic* graphic = nullptr;
  Rect clip;  ///< Canvas units.
  float alpha = 1;
  bool blocksPointer = true;
};

/// Every running graphic of every canvas, back to front.
std::vector<PlacedGraphic> CollectGraphics();

/// The screen that holds `node`: the child of a screen layer, or else of a canvas, that it is in or is. Null for a
/// canvas, a layer, and a node on no canvas.
const Node* ScreenOf(const Node& node);
/// Canvas units: the rectangle of the graphic's node, or for a text only where its letters are.
Rect PaintedArea(const Graphic& graphic);
/// The graphics that paint something in view, back to front: visible, not clipped away, and on the screen.
std::vector<const Graphic*> GraphicsInView();
/// The screens of those graphics, back to front, each once.
std::vector<const Node*> ScreensInView();

}  // namespace Quarvel
