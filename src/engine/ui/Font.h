// The game's one font, and the glyphs drawn from it so far. Only the UI toolkit uses these.
#pragma once

#include <map>
#include <tuple>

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

 private:
  Glyph Draw(char32_t character, int pixelSize, float outline);
  void MarkChanged(int firstRow, int endRow);

  GlyphAtlas m_atlas;
  std::map<std::tuple<char32_t, int, float>, Glyph> m_glyphs;
  glm::ivec2 m_pen{0};  ///< Glyphs are packed in shelves, left to right.
  int m_shelfHeight = 0;
  bool m_overflowed = false;
};

}  // namespace Quarvel
