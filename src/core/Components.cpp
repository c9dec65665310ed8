/*
 * Enters the core component types in the given registry, each under a string name. The name is a
 * literal of its own and is not derived from the type, so renaming a class leaves its registered
 * name as it was until the string is changed too.
 */
#include "core/Components.h"

#include "core/AssetRefMgrString.h"
#include "core/LaterDestroy.h"
#include "core/LaunchScene.h"
#include "core/Loading.h"
#include "core/ManualCache.h"
#include "core/OnTablet.h"
#include "core/ResCache.h"
#include "core/SceneMgr.h"
#include "core/SoundMgr.h"
#include "core/SpriteRes.h"
#include "core/ToastUtils.h"
#include "engine/scene/Instantiate.h"

namespace Quarvel {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<AssetRefMgrString>("AssetRefMgrString");
  registry.Add<LaterDestroy>("LaterDestroy");
  registry.Add<LaunchScene>("LaunchScene");
  registry.Add<Loading>("Loading");
  registry.Add<ManualCache>("ManualCache");
  registry.Add<OnTablet>("OnTablet");
  registry.Add<ResCache>("ResCache");
  registry.Add<SceneMgr>("SceneMgr");
  registry.Add<SoundMgr>("SoundMgr");
  registry.Add<SpriteRes>("SpriteRes");
  registry.Add<ToastUtils>("ToastUtils");
}

}  // namespace Quarvel
