// A sprite's texture as the processor makes it, so that any thread can: premultiplied, with every smaller level down to
// a single pixel. The levels are those that the software renderer makes of the picture itself, to the bit.
#pragma once

#include "engine/render/Bitmap.h"

namespace Quarvel {

/// Each colour times its alpha, rounded.
void Premultiply(Bitmap& bitmap);

/// The next level: half the size, rounded down, and at least a pixel. Each of its pixels is the picture's bilinear
/// sample at that pixel's centre, with weights of 1/256: two pixels' mean, rounded up, across and then down.
Bitmap HalfSize(const Bitmap& level);

/// The premultiplied picture, then each level of it. Throws an error that names the file when it cannot be read.
std::vector<Bitmap> TextureLevels(const std::filesystem::path& file);

}  // namespace Quarvel
