// The game's one font, and the glyphs drawn from it so far. Only the UI toolkit uses these.
#pragma once

#include <map>
#include <tuple>

#include "engine/base/Workers.h"
#include "engine/ui/DrawList.h"

namespace Quarvel {

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// How far a character moves the pen, as a share of the text's size.
float GlyphAdvance(char32_t character);

class GlyphCache {
 public:
  struct Glyph {
    Rect area;  ///< Pixels from the pen on the baseline; empty when there is nothing to draw.
    Rect uv;
  };

  static GlyphCache& Instance();

  GlyphCache() { Clear(); }

  GlyphAtlas& Atlas() { return m_atlas; }
  /// Some glyph has found no room, and was handed out empty.
  bool Overflowed() const { return m_overflowed; }
  /// Glyphs handed out before are void after it.
  void Clear();
  /// With an `outline` above 0, the glyph grown by that many pixels.
  const Glyph& Get(char32_t character, int pixelSize, float outline);

  /// While noting, a glyph that has not been drawn yet is handed out empty, and noted.
  void Note(bool noting) { m_noting = noting; }
  /// Draws the noted glyphs into the atlas in the order in which they were first asked for, as `Get` would have, with
  /// the workers' help when there are any. Returns whether there were any.
  bool DrawNoted(Workers* workers);

  /// A glyph's coverage, one byte a pixel, as FreeType draws it.
  struct Raster {
    std::vector<std::uint8_t> pixels;
    glm::ivec2 size{0};
    /// From the pen to the top left corner, y up.
    glm::ivec2 corner{0};
  };

 private:
  using Key = std::tuple<char32_t, int, float>;

  Glyph Place(const std::optional<Raster>& raster);
  void MarkChanged(int firstRow, int endRow);

  GlyphAtlas m_atlas;
  std::map<Key, Glyph> m_glyphs;
  std::vector<Key> m_noted;
  bool m_noting = false;
  glm::ivec2 m_pen{0};  ///< Glyphs are packed in shelves, left to right.
  int m_shelfHeight = 0;
  bool m_overflowed = false;
};

}  // namespace Quarvel
