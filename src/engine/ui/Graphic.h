// The things a screen shows. Each fills its node's rectangle; a node may carry several, drawn in order.
// For a mesh of your own, derive from Graphic (or Image) and override Paint.
#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace Quarvel {

class Painter;

/// On its own it shows nothing, but can block pointers: an invisible tap area.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Drawn without its colours.
  bool grey = false;
  /// Whether a press on the rectangle lands here. Off by default; a control switches it on for its own node.
  bool blocksPointer = false;

  Tween FadeTo(float alpha, float seconds);

  virtual void Paint(Painter&) const {}

 protected:
  void Bind(Fields& fields) override;
};

/// Greys every graphic on and below `node`, or gives them their colours back.
void SetGrey(Node& node, bool grey);

/// A plain rectangle with round corners: cards, plates, bars, dimmers, dots.
class Shape : public Graphic {
 public:
  /// Canvas units; at most half the shorter side, so a large radius makes a pill or a disc.
  float radius = 0;
  /// With a value, the colour fades from `color` at the top to this at the bottom.
  std::optional<Color> bottomColor;
  /// Above 0, only a border of this width is drawn, inside the rectangle.
  float border = 0;
  /// The width of the soft edge, for shadows and glows.
  float blur = 0;
  /// Moves the edges inwards: left, bottom, right, top.
  Vec4 inset{0};
  /// The share of the width that is drawn, from the left.
  float fill = 1;

  void Paint(Painter& painter) const override;

 protected:
  void Bind(Fields& fields) override;
};

/// A picture, tinted by `color`. A node without a size takes the picture's.
class Image : public Graphic {
 public:
  Ref<Sprite> sprite;
  /// Nine-slice borders that keep their size, in canvas units: left, bottom, right, top.
  Vec4 slice{0};
  /// The share of the width that is drawn, from the left.
  float fill = 1;
  /// Fits the picture into the rectangle without stretching it. Ignored when sliced.
  bool keepAspect = true;

  void Paint(Painter& painter) const override;

 protected:
  void Bind(Fields& fields) override;
};

}  // namespace Quarvel
