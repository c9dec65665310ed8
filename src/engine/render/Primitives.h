// The shapes that a model may name (see docs/models.md), each about its own origin and y axis.
#pragma once

#include <optional>

#include "engine/assets/Attributes.h"
#include "engine/render/Patch.h"

namespace Quarvel {

/// Reads the attributes that give the element's shape its form. Nothing when its tag names no shape.
std::optional<Loft> ReadPrimitive(Attributes& attributes);

}  // namespace Quarvel
