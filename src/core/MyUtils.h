// The screen's shape, and small sums. Aspects are width over height.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Quarvel {

class Node;

namespace MyUtils {

inline constexpr float kDevAspect = 9.0f / 16;
inline constexpr float kLiuhaiAspect = 12.0f / 23;
inline constexpr float kPad = 24.0f / 41;

/// Maps srcX to dstX and srcY to dstY, and goes on beyond them.
constexpr float Remap(float value, float srcX, float srcY, float dstX, float dstY) {
  return (value - srcX) * (dstY - dstX) / (srcY - srcX) + dstX;
}

/// A tall screen with a notch; a tablet.
bool IsLiuhaiping();
bool IsPad();

/// A screen node's left, top, width and height, as fractions of the screen from its top-left corner.
Vec4 GetScreenBox(const Node& rt);

/// A province's usual short name; "省" when it is unknown.
std::string GetSimpleProvinceName(std::string_view province);

}  // namespace MyUtils
}  // namespace Quarvel
