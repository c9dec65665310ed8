// Bold text in the game's one font, centred in its node's rectangle unless aligned otherwise.
#pragma once

#include "engine/ui/Graphic.h"

namespace Quarvel {

class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  /// UTF-8.
  std::string text;
  /// Canvas units. In a rectangle that has a width, text that would not fit is drawn smaller, down to `kMinSize`.
  float size = 28;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// Breaks lines at the rectangle's width.
  bool wrap = false;
  /// Line height as a multiple of the size.
  float lineSpacing = 1.35f;
  /// Width of the outline in canvas units; 0 for none.
  float outline = 0;
  Color outlineColor = kBlack;

  static constexpr float kMinSize = 20;

  /// What the lines cover, in the node's own space.
  Rect Bounds() const;
  void Paint(Painter& painter) const override;

 protected:
  void Bind(Fields& fields) override;
};

/// Loads the font now rather than at the first text. Throws, with a message for the player, when there is none.
void RequireFont();
/// The characters of a text that the font cannot draw.
std::u32string MissingGlyphs(std::string_view text);

}  // namespace Quarvel
