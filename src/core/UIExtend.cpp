/*
 * Wraps tap actions so that the button sound comes before the action itself, and starts the
 * scale-in of a node.
 */
#include "core/UIExtend.h"

#include "core/SoundMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace Quarvel::UIExtend {
namespace {

Action WithClick(Action action) {
  return [action = std::move(action)] {
    SoundMgr::Instance->PlayBtnSound();
    action();
  };
}

}  // namespace

void Excute(Button& button, const Object& owner, Action action) {
  button.onClick.Connect(owner, WithClick(std::move(action)));
}

void Excute(Fields& fields, std::string_view button, Action action) {
  fields.Click(button, WithClick(std::move(action)));
}

Tween PopIn(Node& node, float seconds) {
  // Set before the tween starts, so that the node does not show at full size first.
  node.SetLocalScale(0);
  return node.ScaleTo(1, seconds).Eased(Ease::OutBack).RealTime();
}

}  // namespace Quarvel::UIExtend
