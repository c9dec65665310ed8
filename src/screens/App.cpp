/*
 * Runs the main scene: it loads the catalogues, starts the level, brings the unlocked skins up to
 * date and decides which pop-up comes first. `OnCreate` has to fill the catalogues before
 * `OnSceneStart`, whose unlocking reads them through `LevelSkins`. The dialogs go through
 * `LoadDialog` or straight to the UI manager, with a callback that sets up the opened component.
 */
#include "screens/App.h"

#include "core/Core.h"
#include "engine/render/Camera.h"
#include "play/CameraAdapter.h"
#include "screens/level/LevelMgr.h"
#include "screens/ranks/RankAwardBill.h"
#include "screens/ranks/RankLayer.h"
#include "screens/ranks/UserInfoDialog.h"
#include "screens/signin/NewYear2024SignInPanel.h"
#include "screens/start/StartPanel.h"
#include "screens/welfare/FuliDialog.h"

namespace Quarvel {
namespace {

constexpr int kOnlineStepSeconds = 60;
constexpr float kPopLogicDelay = 0.2f;

struct AppStatics {
  bool checkedPopDialogs = false;
};

}  // namespace

// The flag lives outside `App`, so a new `App` after a change of scene finds it still set and
// skips the pop-up logic.
bool& App::sCheckedPopDialogs() { return PerRun<AppStatics>().checkedPopDialogs; }

void App::OnCreate() {
  SceneRoot::OnCreate();
  instance = this;
  m_Particles = Catalogues::LoadSkins(SkinType::Particle);
  m_Cars = Catalogues::LoadSkins(SkinType::Car);
  m_Persons = Catalogues::LoadSkins(SkinType::Person);
  m_Scenes = Catalogues::LoadSkins(SkinType::Scene);
  DailyTasksArr = Catalogues::LoadTasks("daily");
  WeeklyTasksArr = Catalogues::LoadTasks("weekly");
}

void App::StartLevel() {
  if (DontDestroy::Instance->m_CollectCameraParam) MyBehaviourExt::GetOrAddComponent<CameraAdapter>(*Camera::Main());
  // The order matters: the level manager and the display both exist before `LoadLevel` runs.
  LevelMgr& lot = GetNode().Add<LevelMgr>();
  UI().LoadUIRes("HomePanel", UIType::Main).Stretch();
  lot.LoadLevel();
}

void App::OnSceneStart() {
  // Guarded, so that a level that fails to load does not keep the unlocking and the pop-up logic
  // below from running.
  Guarded([this] { StartLevel(); });
  GetMaxSkinLevel();
  Start(CountOnlineTime());
  // Repeats the unlocking for the level already reached, so a skin that the table newly gives at a
  // passed level is caught up here.
  CheckAndUnLockLevelSome(DataMgr::Instance->GetLevel());
  if (!sCheckedPopDialogs()) MyBehaviourExt::DelayRun(*this, kPopLogicDelay, [this] { ExecutePopLogic(); });
  if (DontDestroy::sDebug()) MyPlatformUtils::MemoryInfo();
}

// Credits time only after each full step: 150 seconds since the scene's start count as 120.
Routine App::CountOnlineTime() {
  for (;;) {
    co_await RealSeconds(kOnlineStepSeconds);
    DataMgr::Instance->GetLocalTaskVO().AddOnlineTime(kOnlineStepSeconds);
  }
}

void App::ExecutePopLogic() {
  sCheckedPopDialogs() = true;
  // On this path the start panel stays waiting; what follows is left to the closing of the sign-in
  // panel.
  if (DataMgr::Instance->ShouldOpenNewYear2024Panel()) return LoadNewYearSignPanel(true);
  if (Node* startPanel = UI().GetInsObj("StartPanel")) startPanel->Require<StartPanel>().SetWaiting(false);
}

void App::LoadNewYearSignPanel(bool clostBtnVisible) {
  UI().Open<NewYear2024SignInPanel>("NewYear2024SignInPanel", UIType::Pop, [clostBtnVisible](const auto& panel) {
    panel.SetCloseBtnVisible(clostBtnVisible);
  });
}

void App::NewyearSignPanelCloseDO() {
  if (!FuliDialog::Instance) return DontDestroy::Instance->ExecuteClickStartPanelBtnEvent();
  FuliDialog::Instance->OpenWXEvent();
  DontDestroy::Instance->ExecuteFuliRedPointEvent();
}

// The array has to follow the order of `SkinType`, which differs from the order in `LevelSkins`.
// `at` throws for a value outside the enum.
const std::vector<Catalogues::Skin>& App::Skins(SkinType type) const {
  return *std::array{&m_Cars, &m_Persons, &m_Particles, &m_Scenes}.at(static_cast<int>(type));
}

std::vector<SkinInfo> App::LevelSkins() const {
  std::vector<SkinInfo> skins;
  for (const auto* kind : {&m_Particles, &m_Cars, &m_Persons, &m_Scenes}) {
    // Copying into `SkinInfo` drops the `name` that `Catalogues::Skin` adds.
    std::ranges::copy_if(*kind, std::back_inserter(skins),
                         [](const SkinInfo& skin) { return skin.unlockType == UnlockType::Level; });
  }
  return skins;
}

// With skins at levels 3, 8 and 15, level 8 gives 15, or 8 with `bigAndSame`; level 15 without it
// gives `kNoTarget`.
int App::GetTarget(int level, bool bigAndSame) const {
  int target = kNoTarget;
  for (const SkinInfo& skin : LevelSkins()) {
    // The skins come grouped by kind, not sorted by level, so the whole list is searched for the
    // lowest match.
    if (bigAndSame ? skin.count >= level : skin.count > level) target = std::min(target, skin.count);
  }
  return target;
}

void App::GetMaxSkinLevel() {
  for (const SkinInfo& skin : LevelSkins()) {
    // Scenes do not count. If no other skin is unlocked by level, `maxSkinLevel` keeps its initial
    // lowest int.
    if (skin.skinType != SkinType::Scene) maxSkinLevel = std::max(maxSkinLevel, skin.count);
  }
}

void App::CheckAndUnLockLevelSome(int level) const {
  for (const SkinInfo& skin : LevelSkins()) {
    // Skins of earlier levels are passed in again on every call, so `Unlock` has to bear repeats.
    if (level >= skin.count) DataMgr::Instance->Unlock(skin.skinType, skin.id);
  }
}

void App::LoadRankLayer(int tabIndex) {
  ZRReport::OpenLeadboard();
  LoadDialog<RankLayer>("rk_RankLayer", [tabIndex](const RankLayer& layer) { layer.InitTab(tabIndex); });
}

void App::LoadUserInfoDialog(PopTime popTime) {
  LoadDialog<UserInfoDialog>("rk_UserInfoDialog", [popTime](UserInfoDialog& dialog) { dialog.SetPopTime(popTime); });
}

void App::LoadRankAwardBill(float np) {
  LoadDialog<RankAwardBill>("rk_awardBill", [np](const RankAwardBill& bill) { bill.MoveByNPos(np); });
}

void App::ShowRankAwardDialog(const std::optional<RankAwardVO>& pDayVO, const std::optional<RankAwardVO>& pWeekVO) {
  // The awards are captured by reference, so the callback must run before this call returns.
  UI().Show<RankAward>(ResMgr::Load("rk_Award"), UIType::Pop, [&](RankAward& award) { award.Init(pDayVO, pWeekVO); });
}

void App::LoadDailyShareDialog() { UI().Show(ResMgr::Load("fl_dailyShareDialog"), UIType::Pop); }

}  // namespace Quarvel
