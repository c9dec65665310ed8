/*
 * Puts the arrow on its target, turns it to the swipe and bobs the icon to and fro along that
 * direction.
 */
#include "play/ArrowPop.h"

#include "core/Follow.h"
#include "engine/scene/Fields.h"

namespace Quarvel {
namespace {

const std::map<std::string_view, Vec2> kDirections{
    {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

}  // namespace

void ArrowPop::Bind(Fields& fields) {
  fields("iconTra", iconTra);
  fields("Arrow", m_arrow);
  fields("dis", dis);
  fields("time", time);
}

void ArrowPop::StartMove(std::string_view type, const Node& target) {
  // Any other word throws std::out_of_range.
  const Vec2 direction = kDirections.at(type);
  Follow::Place(GetNode(), target.Position());
  // The angle from straight up, anticlockwise: "left" gives 90 degrees, "right" -90.
  m_arrow->SetLocalEuler(kForward * glm::degrees(std::atan2(-direction.x, direction.y)));
  iconTra->SetAnchoredPosition(Vec2{0});
  iconTra->AnchoredMoveTo(direction * dis, time).Eased(Ease::InOutSine).Loop(Tween::Looping::BackAndForth);
}

}  // namespace Quarvel
