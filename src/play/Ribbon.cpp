/*
 * Shows the ribbon panel, destroys it after 1.6 seconds and then runs `then`, using a tween to one
 * scale as the timer.
 */
#include "play/Ribbon.h"

#include "core/SoundMgr.h"
#include "core/UIMgr.h"

namespace Quarvel::Ribbon {
namespace {

constexpr float kSeconds = 1.6f;

}  // namespace

Handle<Node> Play(Action then) {
  SoundMgr::Instance->PlayCaidai();
  Node& ribbon = UIMgr::Current().LoadUIRes("ColorRibborn", UIType::Panel);
  ribbon.Stretch();
  ribbon.ScaleTo(1, kSeconds).Then([&ribbon] { ribbon.Destroy(); }).Then(std::move(then));
  return ribbon;
}

}  // namespace Quarvel::Ribbon
