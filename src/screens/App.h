// The root of the main scene. It holds the skin and task catalogues, unlocks skins by level, counts the time online
// and opens the hub's dialogs.
#pragma once

#include "core/ManualCache.h"
#include "core/SceneRoot.h"
#include "host/DontDestroy.h"
#include "screens/Catalogues.h"

namespace Quarvel {

struct RankAwardVO;

/// Why the user-info dialog opens.
enum class PopTime { Unknow, TipsWhenWin, TipsWhenClickHomePanelRank };

class App : public SceneRoot {
 public:
  /// Absent in every other scene.
  static inline Handle<App> instance;
  static constexpr int MaxLevel = kMaxLevel;
  /// What `GetTarget` answers beyond the last skin.
  static constexpr int kNoTarget = 10000;

  App() : SceneRoot(SceneId::Main) {}

  /// The pop-up logic has run in this process. Until then the start screen opens unseen and unresponsive.
  static bool& sCheckedPopDialogs();

  // Skins and tasks.

  std::vector<Catalogues::Skin> m_Particles, m_Cars, m_Persons, m_Scenes;
  std::vector<TaskSO> DailyTasksArr, WeeklyTasksArr;
  /// The last level that unlocks a trail, a car or a pedestrian.
  int maxSkinLevel = std::numeric_limits<int>::min();

  const std::vector<Catalogues::Skin>& Skins(SkinType type) const;
  /// The skins that levels unlock: trails, cars, pedestrians, scenes.
  std::vector<SkinInfo> LevelSkins() const;
  /// The next level above `level` that unlocks a skin; with `bigAndSame`, `level` itself counts.
  int GetTarget(int level, bool bigAndSame) const;
  /// Unlocks every skin whose level is `level` or lower.
  void CheckAndUnLockLevelSome(int level) const;

  // Dialogs.

  /// Opens a template of the manual list, stretched, in the Pop layer, and hands over its component T.
  template <class T = Node>
  void LoadDialog(std::string_view key, std::type_identity_t<UIMgr::Opened<T>> opened = {}) {
    ManualCache::Instance->LoadMainSceneTemplate(
        key, *this, [this, opened](const Ref<Template>& source) { UI().Show<T>(source, UIType::Pop, opened); });
  }

  void LoadSettingPanel() { LoadDialog("SettingPanel"); }
  void LoadDailyTask() { LoadDialog("DailyTask"); }
  void LoadFuliDialog() { LoadDialog("fl_FuliDiaolog"); }
  void LoadInviteDialog() { LoadDialog("fl_InviteDialog"); }
  void LoadSubcribeDialog() { LoadDialog("fl_SubcribeDialog"); }
  void LoadSubcribeTipsDialog() { LoadDialog("rk_Tips"); }
  void LoadRankHelpDialog() { LoadDialog("rk_Help"); }
  void LoadDailyShareDialog();
  void LoadRankLayer(int tabIndex);
  void LoadUserInfoDialog(PopTime popTime);
  /// With its rules scrolled to `np`: 1 is the top, 0 the end.
  void LoadRankAwardBill(float np);
  void ShowRankAwardDialog(const std::optional<RankAwardVO>& pDayVO, const std::optional<RankAwardVO>& pWeekVO);
  void LoadNewYearSignPanel(bool clostBtnVisible);
  /// The sign-in is over: back to the welfare dialog that opened it, or else on to the level.
  static void NewyearSignPanelCloseDO();

 protected:
  void OnCreate() override;
  void OnSceneStart() override;

 private:
  void StartLevel();
  void GetMaxSkinLevel();
  Routine CountOnlineTime();
  void ExecutePopLogic();
};

}  // namespace Quarvel
