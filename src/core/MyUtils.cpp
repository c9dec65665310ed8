/*
 * Classifies the screen by its aspect, turns a node's world rectangle into screen fractions, and
 * shortens province names.
 */
#include "core/MyUtils.h"

#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"

namespace Quarvel::MyUtils {
namespace {

float Aspect() { return ScreenSize().x / ScreenSize().y; }

/// The first `count` characters of a UTF-8 text; empty when it has fewer.
std::string_view Leading(std::string_view text, int count) {
  // A byte of the form 10xxxxxx continues a character, so the cut falls only before a byte that
  // begins one. With a count of 2, "广东省" is cut at byte 6, where its third character begins.
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool beginsCharacter = (text[at] & 0xC0) != 0x80;
    if (beginsCharacter && count-- == 0) return text.substr(0, at);
  }
  // A text of exactly `count` characters ends the loop with the count at 0 and is returned whole.
  return count == 0 ? text : std::string_view{};
}

}  // namespace

bool IsLiuhaiping() { return Aspect() < kLiuhaiAspect; }

bool IsPad() { return Aspect() >= kPad; }

Vec4 GetScreenBox(const Node& rt) {
  const Vec2 canvas = Canvas::FromScreen(ScreenSize());
  const Rect box = rt.WorldRect();
  return {box.min.x / canvas.x, 1 - box.max.y / canvas.y, box.Size() / canvas};
}

std::string GetSimpleProvinceName(std::string_view province) {
  // This name has three characters, so the cut to two below would lose its last.
  if (province.starts_with("黑龙江")) return "黑龙江";
  const std::string_view name = Leading(province, 2);
  return std::string(name.empty() || name == "未知" ? "省" : name);
}

}  // namespace Quarvel::MyUtils
