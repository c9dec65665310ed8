/*
 * Steps the level back or forward and cycles the scenery. Both level buttons share one guard, so a
 * tap on one also counts against a quick tap on the other. The whole node hides itself on the
 * first frame unless debug mode is on or the user is listed.
 */
#include "screens/hub/HubDebugButtons.h"

#include "core/Core.h"
#include "screens/level/LevelMgr.h"

namespace Quarvel {
namespace {

constexpr std::array levelTerrain{"Grass", "Beach", "Ice", "Sea", "Grass", "Port", "Racing", "Cake", "NewYear2024"};
constexpr float kSkipGuardSeconds = 1;

struct Guard {
  PQDC s_DebugPQDC;
};

void PreviousLevel() {
  if (PerRun<Guard>().s_DebugPQDC.PreventQuickTwiceClick()) return;
  const int level = DataMgr::Instance->GetLevel();
  // Level 1 wraps round to kMaxLevel.
  DataMgr::Instance->SetLevel(level > 1 ? level - 1 : kMaxLevel);
  LevelMgr::Instance->RefreshLevel();
}

void NextLevel() {
  if (!PerRun<Guard>().s_DebugPQDC.PreventQuickTwiceClick(kSkipGuardSeconds)) LevelMgr::Instance->MustNextLevel();
}

}  // namespace

void HubDebugButtons::Bind(Fields& fields) {
  UIExtend::Excute(fields, "frontLevelBtn", PreviousLevel);
  UIExtend::Excute(fields, "afterLevelBtn", NextLevel);
  UIExtend::Excute(fields, "Btn_TestCheckScene", [this] { Btn_TestCheckScene(); });
}

void HubDebugButtons::OnFirstFrame() { GetNode().SetActive(DontDestroy::sDebug() || DontDestroy::Instance->IsGM()); }

void HubDebugButtons::Btn_TestCheckScene() {
  LevelMgr::Instance->RefreshNowSceneSkin(levelTerrain[nowCityIndex]);
  // After the last of the nine names the index returns to 0.
  nowCityIndex = (nowCityIndex + 1) % levelTerrain.size();
}

}  // namespace Quarvel
