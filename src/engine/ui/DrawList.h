// What the screens look like in one frame: triangles in drawing order, ready for the renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"

namespace Quarvel {

class Workers;

struct UiVertex {
  Vec2 position{0};  ///< Screen pixels from the lower left.
  Vec2 uv{0};        ///< (0, 0) is the first pixel of the picture's top row.
  glm::u8vec4 color{255};
};

/// Coverage of every glyph drawn so far, one byte a pixel, top row first. Plain shapes point at a solid corner of it.
struct GlyphAtlas {
  static constexpr int kSize = 2048;
  static constexpr Vec2 kSolidUv{1.0f / kSize};

  std::vector<std::uint8_t> pixels;
  /// The rows changed since the renderer last uploaded it; the renderer sets both to 0.
  int firstChangedRow = 0;
  int endChangedRow = 0;
};

struct DrawList {
  struct Batch {
    /// Null: the vertex colour, with its alpha times the glyph atlas. Otherwise the vertex colour times the sprite.
    Ref<Sprite> sprite;
    /// The sprite is drawn without its colours. (Shapes and texts come with their vertex colours already grey.)
    bool grey = false;
    Rect clip;  ///< Screen pixels.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  std::vector<UiVertex> vertices;  ///< Colours have straight alpha.
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  GlyphAtlas* atlas = nullptr;
};

/// Paints every canvas into `list`, replacing what it held. Glyphs drawn for the first time are drawn on the workers
/// too, when there are any.
void PaintCanvases(DrawList& list, Workers* workers = nullptr);

}  // namespace Quarvel
