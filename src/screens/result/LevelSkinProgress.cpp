/*
 * Shows either the way to the next skin or the node for a finished collection, not both. The
 * skin's picture is loaded separately and is placed under its holder when the load is done, which
 * may be after Show has returned.
 */
#include "screens/result/LevelSkinProgress.h"

#include "core/Core.h"
#include "engine/scene/Instantiate.h"
#include "screens/App.h"

namespace Quarvel {

void LevelSkinProgress::ShowSkin(int level, Node& holder, float scale) {
  ResMgr::AsyncLoad(fmt::format("PackLevelSkin{}", level), holder,
                    [&holder, scale](const Ref<Template>& skin) { Instantiate(skin, holder).SetLocalScale(scale); });
}

void LevelSkinProgress::Bind(Fields& fields) {
  fields("skinPar", skinPar);
  fields("skinLockOverPar", skinLockOverPar);
  fields("activeSkinSlider", activeSkinSlider);
  fields("keyText", keyText);
  fields("levelSkinParTra", levelSkinParTra);
  fields("lockTra", lockTra);
}

bool LevelSkinProgress::Show(int level, int target) const {
  const bool allUnlocked = target > App::instance->maxSkinLevel;
  skinPar->SetActive(!allUnlocked);
  skinLockOverPar->SetActive(allUnlocked);
  if (allUnlocked) return false;

  // The cast comes before the division: level 5 of 10 fills half the bar, where integers would
  // give 0.
  activeSkinSlider->SetValue(static_cast<float>(level) / target);
  keyText->text = fmt::format("{}/{}", level, target);
  ShowSkin(target, *levelSkinParTra);
  lockTra->SetActive(level != target);
  return level == target;
}

}  // namespace Quarvel
