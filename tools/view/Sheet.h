// Contact sheets: many pictures of one size, laid out in rows on white.
#pragma once

#include "engine/render/Bitmap.h"

namespace Quarvel {

/// As near to a square as the count allows.
int ColumnsFor(std::size_t count);

/// The pictures must all be of the first one's size. Without `columns`, as `ColumnsFor`.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns = 0);

/// Each pixel the mean of a square of `factor` by `factor`; a remainder on the right or below is dropped.
Bitmap Shrunk(const Bitmap& picture, int factor);

}  // namespace Quarvel
