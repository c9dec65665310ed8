/*
 * Finds the skin's level in the first frame and shows its picture. Both buttons end in Close,
 * whose event brings the win screen back into view.
 */
#include "screens/result/SkinGetPop.h"

#include "core/Core.h"
#include "screens/App.h"
#include "screens/result/LevelSkinProgress.h"
#include "screens/result/WonLevel.h"

namespace Quarvel {
namespace {

constexpr float kSkinScale = 1.7f;

}  // namespace

void SkinGetPop::Bind(Fields& fields) {
  fields("skinGetParTra", skinGetParTra);
  UIExtend::Excute(fields, "useBtn", [this] { Use(); });
  UIExtend::Excute(fields, "getBtn", [this] { Close(); });
}

void SkinGetPop::OnFirstFrame() {
  // The same question as in WinPanel::ShowSkinProgress, so both mean the same skin.
  target = App::instance->GetTarget(WonLevel::Number(), true);
  LevelSkinProgress::ShowSkin(target, *skinGetParTra, kSkinScale);
}

void SkinGetPop::Use() {
  for (const SkinInfo& skin : App::instance->LevelSkins()) {
    // The loop goes on past a match, so SelectSkin runs for each skin with this level.
    if (skin.count == target) DataMgr::Instance->SelectSkin(skin.skinType, skin.id);
  }
  Close();
}

void SkinGetPop::Close() {
  EventMgr::Instance().Excute(EventType::WinPanlResetEvent);
  ToastUtils::Tips("恭喜获得新皮肤");
  GetNode().Destroy();
}

}  // namespace Quarvel
