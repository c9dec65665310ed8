/*
 * Finds one font file through fontconfig, opens it with FreeType once per thread, and packs the
 * coverage of glyphs into a single atlas. `GlyphCache::Get` draws a new glyph at once or, while
 * noting, leaves an empty entry that `DrawNoted` fills later. Rasterizing touches no cache state,
 * so workers can do it; placing into the atlas stays on the thread that calls the cache.
 */
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <bit>

#include "engine/base/PerRun.h"
#include "engine/ui/Text.h"

namespace Quarvel {
namespace {

constexpr char kFamily[] = "Noto Sans CJK SC";
// Empty pixels on each side of a glyph. They belong to its area and uv, so filtering at its edge
// blends with nothing rather than with a neighbour.
constexpr int kGlyphMargin = 1;
// `kSolidUv` lies on the corner between pixels 0 and 1, so a filtered read there takes in pixels 0
// and 1 of both axes. All of them must be solid.
constexpr int kSolidCorner = 3;

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* object) const {
    Release(object);
  }
};

template <class T, auto Release>
using Owner = std::unique_ptr<T, Releaser<Release>>;

[[noreturn]] void ThrowNoFont() {
  throw std::runtime_error(fmt::format("The font \"{}\" was not found. Install the package fonts-noto-cjk.", kFamily));
}

/// The file, and the face's index in it.
std::pair<std::string, int> FindFont() {
  const Owner<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  if (!config) ThrowNoFont();
  const Owner<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT,
                                                                 FcTypeInteger, FC_WEIGHT_BOLD,
                                                                 static_cast<char*>(nullptr)));
  const Owner<FcObjectSet, FcObjectSetDestroy> properties(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  // `FcFontList` returns only fonts that match, never a nearest substitute, so a font that is not
  // installed gives an empty set.
  const Owner<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), properties.get()));
  FcChar8* file = nullptr;
  int index = 0;
  if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    ThrowNoFont();
  }
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
  // `file` points into the pattern that `found` owns, so it is copied into the returned string
  // before `found` is destroyed.
  return {reinterpret_cast<const char*>(file), index};
}

/// Found once; each thread that draws glyphs opens a face of its own, since a face serves one thread at a time.
const std::pair<std::string, int>& FontFile() {
  // If `FindFont` throws, the static stays uninitialised and the next call searches again.
  static const std::pair<std::string, int> found = FindFont();
  return found;
}

struct Typeface {
  Typeface() {
    const auto& [file, index] = FontFile();
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) ThrowNoFont();
    // Owned before the face is opened, so that the library is released if `FT_New_Face` fails and
    // the constructor throws.
    library.reset(opened);
    if (FT_New_Face(opened, file.c_str(), index, &face) != 0) ThrowNoFont();
  }

  Owner<FT_LibraryRec_, FT_Done_FreeType> library;
  FT_Face face = nullptr;  ///< Freed with the library.
};

/// The font never changes, so this thread's face serves every run of the process.
const Typeface& TheTypeface() {
  thread_local const Typeface typeface;
  return typeface;
}

Owner<FT_GlyphRec, FT_Done_Glyph> Render(char32_t character, int pixelSize, float outline) {
  const Typeface& typeface = TheTypeface();
  FT_Glyph glyph = nullptr;
  // A width of 0 means the same as the height. The size is state of the shared face, so it is set
  // before each load.
  FT_Set_Pixel_Sizes(typeface.face, 0, pixelSize);
  // A character that the font lacks loads glyph 0, the font's own mark for a missing glyph.
  // `FT_Get_Glyph` makes a copy that outlives the next load.
  if (FT_Load_Char(typeface.face, character, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(typeface.face->glyph, &glyph)) {
    return nullptr;
  }
  if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(typeface.library.get(), &stroker) == 0) {
    // The radius is in 64ths of a pixel: an outline of 2.5 gives 160.
    FT_Stroker_Set(stroker, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
  }
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Ownership is taken only now, because stroking and rendering each replace the glyph that
  // `glyph` points to. If rendering failed, this frees the unrendered one.
  Owner<FT_GlyphRec, FT_Done_Glyph> owned(glyph);
  return drawn ? std::move(owned) : nullptr;
}

/// On any thread.
std::optional<GlyphCache::Raster> Rasterize(char32_t character, int pixelSize, float outline) {
  const auto rendered = Render(character, pixelSize, outline);
  if (!rendered) return std::nullopt;
  const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(rendered.get());
  const FT_Bitmap& bitmap = drawn.bitmap;
  GlyphCache::Raster raster{{}, {bitmap.width, bitmap.rows}, {drawn.left, drawn.top}};
  raster.pixels.resize(std::size_t(raster.size.x) * raster.size.y);
  for (int row = 0; row < raster.size.y; ++row) {
    // Rows are copied one by one, since FreeType's `pitch` may exceed the width while a `Raster`
    // has no padding.
    std::copy_n(bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch, raster.size.x,
                &raster.pixels[std::size_t(row) * raster.size.x]);
  }
  return raster;
}

}  // namespace

// Opens this thread's face, so a missing font throws here rather than at the first glyph.
void RequireFont() { TheTypeface(); }

std::u32string MissingGlyphs(std::string_view text) {
  std::u32string missing = DecodeUtf8(text);
  // Control characters such as line breaks need no glyph and are not reported. A missing character
  // that occurs twice is listed twice.
  std::erase_if(missing, [](char32_t c) { return c < U' ' || FT_Get_Char_Index(TheTypeface().face, c) != 0; });
  return missing;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the sequence's length: 0 for ASCII, 1 for a stray continuation
    // byte. E4 B8 AD has length 3, keeps 4 from its lead byte and becomes U+4E2D.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    // Stops before a byte that does not continue the sequence, so that byte starts the next
    // character.
    for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (text[at++] & 0x3F);
    }
    characters += length == 0 || (length >= 2 && length <= 4 && read == length) ? character : U'\uFFFD';
  }
  return characters;
}

float GlyphAdvance(char32_t character) {
  FT_Face face = TheTypeface().face;
  FT_Fixed advance = 0;
  // Unscaled, the advance is in font units and does not depend on the size `Render` last set: 500
  // units of a 1000-unit em give 0.5.
  FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

GlyphCache& GlyphCache::Instance() { return PerRun<GlyphCache>(); }

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, int pixelSize, float outline) {
  const auto [entry, isNew] = m_glyphs.try_emplace({character, pixelSize, outline});
  // Only a new entry is noted, so each key is noted once. Map entries stay put, so a reference
  // handed out now shows the glyph once `DrawNoted` has filled it.
  if (isNew && m_noting) m_noted.push_back(entry->first);
  if (isNew && !m_noting) entry->second = Place(Rasterize(character, pixelSize, outline));
  return entry->second;
}

bool GlyphCache::DrawNoted(Workers* workers) {
  if (m_noted.empty()) return false;
  const std::vector<Key> noted = std::exchange(m_noted, {});
  // Urgent, since they are waited for at once: the workers take them from the last while this thread takes them from
  // the first.
  using Job = Workers::Job<std::optional<Raster>>;
  std::vector<std::shared_ptr<Job>> jobs;
  for (const auto& [character, pixelSize, outline] : noted) {
    if (!workers) break;
    jobs.push_back(workers->Post<std::optional<Raster>>(
        [character, pixelSize, outline] { return Rasterize(character, pixelSize, outline); }, true));
  }
  for (std::size_t i = 0; i < noted.size(); ++i) {
    const auto& [character, pixelSize, outline] = noted[i];
    // Placed in the order of noting, whichever job finishes first, so the packing does not depend
    // on timing.
    m_glyphs[noted[i]] = Place(workers ? jobs[i]->Take() : Rasterize(character, pixelSize, outline));
  }
  return true;
}

void GlyphCache::Clear() {
  m_glyphs.clear();
  m_noted.clear();
  m_overflowed = false;
  m_atlas.pixels.assign(std::size_t{GlyphAtlas::kSize} * GlyphAtlas::kSize, 0);
  for (int row = 0; row < kSolidCorner; ++row)
    std::fill_n(&m_atlas.pixels[static_cast<std::size_t>(row) * GlyphAtlas::kSize], kSolidCorner, 255);
  m_pen = {kSolidCorner + 1, 0};
  // The first shelf is at least as high as the solid corner, so the second starts below it.
  m_shelfHeight = kSolidCorner + 1;
  MarkChanged(0, GlyphAtlas::kSize);
}

GlyphCache::Glyph GlyphCache::Place(const std::optional<Raster>& raster) {
  if (!raster) return {};
  const glm::ivec2 size = raster->size + 2 * kGlyphMargin;
  // The shelf is full: the pen goes back to the left, below the tallest glyph of that shelf, and
  // the new shelf starts with height 0.
  if (m_pen.x + size.x > GlyphAtlas::kSize) m_pen = {0, m_pen.y + std::exchange(m_shelfHeight, 0)};
  m_shelfHeight = std::max(m_shelfHeight, size.y);
  // Stays set until `Clear`, so after one glyph has found no room even smaller ones come back
  // empty.
  m_overflowed |= m_pen.y + size.y > GlyphAtlas::kSize;
  if (raster->size.x == 0 || m_overflowed) return {};

  for (int row = 0; row < raster->size.y; ++row) {
    std::copy_n(&raster->pixels[std::size_t(row) * raster->size.x], raster->size.x,
                &m_atlas.pixels[(m_pen.y + kGlyphMargin + row) * GlyphAtlas::kSize + m_pen.x + kGlyphMargin]);
  }
  MarkChanged(m_pen.y, m_pen.y + size.y);
  // The lower left corner, margin included. A 20 by 24 raster with corner (1, 18) gives (0, -7),
  // and the area reaches up to (22, 19).
  const Vec2 corner{raster->corner.x - kGlyphMargin, raster->corner.y + kGlyphMargin - size.y};
  // `min` takes the lower row, which has the larger v, because areas have y up while atlas rows
  // run down.
  const Rect uv{Vec2{m_pen.x, m_pen.y + size.y} / float{GlyphAtlas::kSize},
                Vec2{m_pen.x + size.x, m_pen.y} / float{GlyphAtlas::kSize}};
  m_pen.x += size.x;
  return {{corner, corner + Vec2{size}}, uv};
}

void GlyphCache::MarkChanged(int firstRow, int endRow) {
  // An end of 0 means that nothing is pending, so the old first row is ignored. Otherwise the
  // range grows to span both: 10 to 36 and 40 to 60 become 10 to 60.
  m_atlas.firstChangedRow = m_atlas.endChangedRow == 0 ? firstRow : std::min(m_atlas.firstChangedRow, firstRow);
  m_atlas.endChangedRow = std::max(m_atlas.endChangedRow, endRow);
}

}  // namespace Quarvel
