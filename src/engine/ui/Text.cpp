/*
 * Lays text out in its node's rectangle and paints it glyph by glyph. Fit breaks the lines and
 * shrinks the size, LayOut gives each line a pen position, and PaintGlyphs walks from those pens.
 * No layout is kept: Bounds and Paint each work it out afresh, from the fields and rectangle of
 * that moment. Line widths are multiples of the size until Extent and LayOut scale them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Fields.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"

namespace Quarvel {
namespace {

/// From the baseline to the middle of a Chinese character, as a share of the size.
constexpr float kMiddleAboveBaseline = 0.38f;
constexpr int kMaxGlyphPixels = 256;
constexpr std::u32string_view kNeverBeginsLine = U"，。！？、：；）》”’…,.!?:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（《“‘(";

struct Line {
  std::u32string characters;
  float width = 0;  ///< As a multiple of the text's size.
  Vec2 pen{0};      ///< Where its baseline begins.
};

struct Layout {
  float size = 0;
  std::vector<Line> lines;
  Rect bounds;
};

// ASCII above the space, punctuation included. Two such neighbours are never parted by choice,
// while a Chinese character may break on either side unless the lists above forbid it.
bool IsWordCharacter(char32_t c) { return c > U' ' && c < 0x80; }

bool MayBreakBetween(char32_t before, char32_t after) {
  return !(IsWordCharacter(before) && IsWordCharacter(after)) && kNeverBeginsLine.find(after) == std::u32string::npos &&
         kNeverEndsLine.find(before) == std::u32string::npos;
}

Line MakeLine(std::u32string_view characters) {
  Line line{std::u32string(characters)};
  for (const char32_t c : characters) line.width += GlyphAdvance(c);
  return line;
}

// Fills each line greedily and breaks at the last chance, or in mid-word when there was none. If
// each advance were 1, "ab cde" in a width of 2 would become "ab", "cd" and "e".
std::vector<Line> BreakLines(std::u32string_view text, float maxWidth) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  std::size_t lastChance = 0;
  float width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > begin && MayBreakBetween(text[i - 1], text[i])) lastChance = i;
    width += GlyphAdvance(text[i]);
    const bool forced = text[i] == U'\n';
    // A single character wider than the room stays on its line; breaking before it would make no
    // progress and loop for ever.
    if (!forced && (width <= maxWidth || i == begin)) continue;
    const std::size_t end = forced || lastChance <= begin ? i : lastChance;
    lines.push_back(MakeLine(text.substr(begin, end - begin)));
    // The newline, or a space right at the break, belongs to neither line. The scan then starts
    // again at the new line's first character, measuring anew what was carried over.
    begin = end + (forced || text[end] == U' ');
    i = begin - 1;
    width = 0;
  }
  // Added even when empty, so there is at least one line, as Extent needs to find the widest.
  lines.push_back(MakeLine(text.substr(begin)));
  return lines;
}

Vec2 Extent(const Text& text, const Layout& layout) {
  const float width = std::ranges::max_element(layout.lines, {}, &Line::width)->width;
  // The first line counts as one size high, the others as a line height: three lines at size 20
  // and spacing 1.35 give 74.
  return layout.size * Vec2{width, 1 + text.lineSpacing * static_cast<float>(layout.lines.size() - 1)};
}

/// The lines at the largest size, up to the text's own, that fits the room.
Layout Fit(const Text& text, Vec2 room) {
  std::u32string characters = DecodeUtf8(text.text);
  std::erase(characters, U'\r');
  const bool wraps = text.wrap && room.x > 0;
  for (Layout layout{text.size};; layout.size -= 1) {
    layout.lines = BreakLines(characters, wraps ? room.x / layout.size : std::numeric_limits<float>::max());
    const Vec2 extent = Extent(text, layout);
    // Wrapped text shrinks only for height, other text only for width. A side without length sets
    // no limit.
    const bool fits = wraps ? room.y <= 0 || extent.y <= room.y : room.x <= 0 || extent.x <= room.x;
    // Stops before a step would pass the minimum, so 20.5 stays 20.5, and a text set smaller than
    // that is never shrunk.
    if (fits || layout.size - 1 < Text::kMinSize) return layout;
  }
}

Layout LayOut(const Text& text) {
  const Rect rect = text.GetNode().LocalRect();
  Layout layout = Fit(text, rect.Size());
  const Vec2 extent = Extent(text, layout);
  // Relies on the order of the enums: left, center and right give 0, 0.5 and 1, while top gives 1
  // because y points up.
  const Vec2 share{0.5f * static_cast<float>(text.align), 1 - 0.5f * static_cast<float>(text.verticalAlign)};
  const Vec2 corner = rect.min + (rect.Size() - extent) * share;
  layout.bounds = {corner, corner + extent};
  // Puts the middle of the characters half a size below the top; at size 50 the baseline lies 44
  // below it.
  float baseline = layout.bounds.max.y - layout.size * (0.5f + kMiddleAboveBaseline);
  for (Line& line : layout.lines) {
    line.pen = {corner.x + (extent.x - line.width * layout.size) * share.x, baseline};
    baseline -= layout.size * text.lineSpacing;
  }
  return layout;
}

void PaintGlyphs(Painter& painter, const Layout& layout, Color color, float outline) {
  // Glyphs are drawn for the canvas's own scale, or twice or four times that, so that a pop-in does not fill the atlas.
  const float zoom = painter.PixelsPerUnit() / Canvas::PixelsPerUnit();
  const float detail = zoom > 2.6f ? 4 : zoom > 1.3f ? 2 : 1;
  const float wanted = layout.size * Canvas::PixelsPerUnit() * detail;
  const int pixelSize = std::clamp(static_cast<int>(std::lround(wanted)), 1, kMaxGlyphPixels);
  // At rest, a glyph's pixels lie exactly on the screen's.
  const bool atRest = std::abs(zoom - 1) < 1e-4f && wanted <= kMaxGlyphPixels;
  // At rest the rounded pixel size is kept unscaled: a wanted 37.5 is drawn as 38 whole pixels,
  // not squeezed and blurred. Otherwise the glyph is scaled to the layout's size, also when the
  // pixel size was capped.
  const float unitsPerPixel = atRest ? 1 / painter.PixelsPerUnit() : layout.size / static_cast<float>(pixelSize);
  // Quarter-pixel steps limit how many outline widths the glyph cache is asked for.
  const float outlinePixels = std::round(outline * static_cast<float>(pixelSize) / layout.size * 4) / 4;

  for (const Line& line : layout.lines) {
    Vec2 pen = line.pen;
    for (const char32_t character : line.characters) {
      const GlyphCache::Glyph& glyph = GlyphCache::Instance().Get(character, pixelSize, outlinePixels);
      // The pen itself stays unrounded, so rounding errors do not add up along the line.
      const Vec2 origin = atRest ? painter.SnappedToPixel(pen) : pen;
      const Rect area{origin + glyph.area.min * unitsPerPixel, origin + glyph.area.max * unitsPerPixel};
      if (!area.Empty()) painter.Quad(area, glyph.uv, color);
      pen.x += GlyphAdvance(character) * layout.size;
    }
  }
}

}  // namespace

Rect Text::Bounds() const { return LayOut(*this).bounds; }

void Text::Paint(Painter& painter) const {
  if (text.empty() || size <= 0 || color.a <= 0) return;
  const Layout layout = LayOut(*this);
  // Painted first so that the fill covers its inner part. It takes the text's alpha too, and so
  // fades with it.
  if (outline > 0) PaintGlyphs(painter, layout, outlineColor.WithAlpha(outlineColor.a * color.a), outline);
  PaintGlyphs(painter, layout, color, 0);
}

void Text::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("text", text);
  fields("size", size);
  fields("align", align, {"left", "center", "right"});
  fields("valign", verticalAlign, {"top", "middle", "bottom"});
  fields("wrap", wrap);
  fields("lineSpacing", lineSpacing);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
}

}  // namespace Quarvel
