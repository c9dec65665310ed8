/*
 * Samples the parent's position into _lst once it has moved far enough, and paints a ribbon of
 * quads through the samples. They are drawn relative to the parent's present position, so old
 * points fall behind as it moves.
 */
#include "screens/effects/MyTrail.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Painter.h"

namespace Quarvel {
namespace {

constexpr float kNoDistance = 0.00001f;

/// The unit vector to the left of a step.
Vec2 LeftOf(Vec2 step) {
  const float length = glm::length(step);
  // A step of almost no length has no usable direction; the zero vector avoids a division by zero
  // and gives the edge no width.
  return length > kNoDistance ? Vec2{-step.y, step.x} / length : Vec2{0};
}

}  // namespace

void MyTrail::Bind(Fields& fields) {
  Image::Bind(fields);
  fields("_segment", _segment);
  fields("_minDistance", _minDistance);
  fields("_halfSegWidth", _halfSegWidth);
}

void MyTrail::OnLateFrame() {
  if (_lst.empty() || glm::distance(Head(), _lst.back()) > _minDistance) _lst.push_back(Head());
  while (std::ssize(_lst) > std::max(_segment, 0)) _lst.pop_front();
}

void MyTrail::Paint(Painter& painter) const {
  if (_lst.size() < 2) return;
  painter.Use(sprite);
  const auto edge = [&](std::size_t point, Vec2 side) {
    const Vec2 middle = _lst[point] - Head();
    // Three points get 1, 0.5 and 0, oldest first.
    const float v = 1 - static_cast<float>(point) / static_cast<float>(_lst.size() - 1);
    const auto vertex = [&](Vec2 at, float u) {
      return painter.Vertex(at, color, sprite ? Vec2{u, v} : GlyphAtlas::kSolidUv);
    };
    return std::pair{vertex(middle + side, 0), vertex(middle - side, 1)};
  };
  const auto sideBefore = [&](std::size_t point) { return LeftOf(_lst[point] - _lst[point - 1]) * _halfSegWidth; };

  // The oldest point has no step before it, so it borrows the next one's.
  auto near = edge(0, sideBefore(1));
  for (std::size_t point = 1; point < _lst.size(); ++point) {
    const auto far = edge(point, sideBefore(point));
    painter.Quad(near.second, near.first, far.first, far.second);
    near = far;
  }
}

}  // namespace Quarvel
