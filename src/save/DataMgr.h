// The player model: everything that is saved, and what is remembered for one run. The hub makes it at start-up; reach
// it as `DataMgr::Instance->GetCoin()`.
//
// Every change is written to the store at once, except the task counters (see `SaveTaskData`). The day and the week
// roll over only when the model is made. What it has to tell the rest of the game goes through SaveEvents.h.
#pragma once

#include <array>
#include <set>

#include "engine/base/Handle.h"
#include "save/CarTempData.h"
#include "save/ChallengeCatalogue.h"
#include "save/CityTables.h"
#include "save/LocalTaskVO.h"
#include "save/Prefs.h"
#include "save/SkinInfo.h"
#include "save/TaskSO.h"

namespace Quarvel {

struct ServerData;

/// The part of the remote configuration that the model's rules depend on.
struct SaveRules {
  /// The time race is offered after a number of won levels drawn between these, both included.
  int limitTimeMatchLevelMin = 1;
  int limitTimeMatchLevelMax = 3;
  /// The New Year sign-in is open while this is above 0.
  int springSkinToggle = 1;
};

/// Values of `DataMgr::GetCrossState`.
namespace CrossState {
inline constexpr int kIdle = 1, kOffered = 2, kRunning = 3, kOver = 4;
}

class DataMgr : public Object {
 public:
  static inline Handle<DataMgr> Instance;

  /// `rules` must outlive the model.
  explicit DataMgr(const SaveRules& rules);

  /// Start-up has finished: the music starts, and the hub begins to save on pause.
  void OnGameDataReady();

  // Coins, level and switches.

  int GetCoin() const { return coin.Get(); }
  /// Negative spends. Refreshes the build hint; the caller raises the hub's `CoinChangeEvent`.
  void AddCoin(int amount);
  void SetCoin(int amount) { coin.Set(amount); }
  /// The main level being played, or the next to play. From 1, without an end.
  int GetLevel() const { return level.Get(); }
  void SetLevel(int value);
  /// 1 for on, 0 for off.
  int GetSound() const { return sound.Get(); }
  void SetSound(int open) { sound.Set(open); }
  int GetVibrate() const { return vibrate.Get(); }
  void SetVibrate(int open) { vibrate.Set(open); }
  int GetWinningStreak() const { return winningStreak.Get(); }
  void SetWinningStreak(int num) { winningStreak.Set(num); }
  int GetWinningStreakMax() const { return winningStreakMax.Get(); }
  void SetWinningStreakMax(int num) { winningStreakMax.Set(num); }
  /// Makes the next start begin at level 1.
  void DeleteAllData() const { MyPlatformUtils::SetInt(level.Key(), 1); }

  // What this start found.

  bool firstPlay() const { return _firstPlay; }
  bool isNewDay() const { return _isNewDay; }
  bool isNewWeek() const { return _isNewWeek; }
  /// The task week runs for 7 x 24 hours from the first start after the last one lapsed.
  std::int64_t WeekBeginTimeMs() const { return _weekBeginTimeMs.Get(); }

  // Skins. Indexes count from 0, and skin 0 of each kind is owned from the start.

  static constexpr std::array kSkinCounts{13, 12, 11, 9};  ///< By SkinType.
  static constexpr int kNewYearScene = 8;
  /// The terrain word of each scene skin, which begins its resource names.
  static constexpr std::array<std::string_view, 9> levelTerrain{"City", "Ice",   "Beach", "Racing",     "Port",
                                                                "Sea",  "Grass", "Cake",  "NewYear2024"};

  int SelectedSkin(SkinType type) const { return SkinsOf(type).selected.Get(); }
  void SelectSkin(SkinType type, int index);
  int CarIndex() const { return SelectedSkin(SkinType::Car); }
  int PersonIndex() const { return SelectedSkin(SkinType::Person); }
  int ParticleIndex() const { return SelectedSkin(SkinType::Particle); }
  int SceneIndex() const { return SelectedSkin(SkinType::Scene); }
  std::string GetTerrainType() const { return std::string(levelTerrain.at(SceneIndex())); }

  /// A first unlock is reported, and remembered as the last one.
  void Unlock(SkinType type, int index);
  /// Without the report.
  void UnlockScene(int index);
  bool IsUnlocked(SkinType type, int index) const;
  SkinType GetLastType() const { return lastType; }
  int GetLastId() const { return lastId; }
  bool HasOwnNewYearScene() const { return IsUnlocked(SkinType::Scene, kNewYearScene); }

  // The daily time race. Its times are local seconds; all but the chips and their skin begin anew each day.

  static constexpr int kChipsForSkin = 5;

  /// Whether the race is due to be offered. The threshold is drawn anew at each call.
  bool GetShouldCheck() const;
  /// Counts a won level towards the offer.
  void AddCrossLevel() { timeCrossLevel.Add(1); }
  int GetCrossState() const { return timeCrossState.Get(); }
  void SetCrossState(int state) { timeCrossState.Set(state); }
  /// When the race ends.
  std::int64_t GetCrossTime() const { return timeCrossEnd.Get(); }
  void SetCrossTime(std::int64_t time) { timeCrossEnd.Set(time); }
  std::int64_t GetBeginCrossTime() const { return timeCrossBegin.Get(); }
  void SetBeginCrossTime(std::int64_t time) { timeCrossBegin.Set(time); }
  /// The award stage, 0 to 4.
  int GetNowCrossAwardState() const { return timeCrossAward.Get(); }
  void SetNowCrossAwardState(int state) { timeCrossAward.Set(state); }
  /// Levels cleared in the race; the setter adds one.
  int GetNowCrossRealLevelNums() const { return timeCrossRealLevel.Get(); }
  void SetNowCrossRealLevelNums() { timeCrossRealLevel.Add(1); }
  int GetNowCrossSkinChipNums() const { return timeCrossSkinChipNums.Get(); }
  void AddNowCrossSkinChipNums() { timeCrossSkinChipNums.Add(1); }
  /// 1 once the chips' skin is won.
  int GetNowCrossSkinChipState() const { return timeCrossSkinGet.Get(); }
  void SetNowCrossSkinChipState() { timeCrossSkinGet.Set(1); }
  bool CanGetCrossChip() const { return !GetNowCrossSkinChipState() && GetNowCrossSkinChipNums() < kChipsForSkin; }
  bool DayGetCrossChip() const { return timeCrossDayCanGet.Get() == 1; }

  // The New Year sign-in.

  static constexpr int kSignInDays = 7;

  bool newYearIsOpen() const { return m_rules.springSkinToggle > 0; }
  /// Days signed.
  int newYearSignInNums() const { return _newYearSignInNums.Get(); }
  /// Today's reward can still be claimed.
  bool NowDayGet() const;
  bool ShouldOpenNewYear2024Panel() const;
  void SetNewYear2024SignIn();

  // Pacing of offers.

  /// Free coins taken by video today.
  int GetCoinBuyTimes() const { return buyCoinTimes.Get(); }
  void AddCoinBuyTimes() { buyCoinTimes.Add(1); }
  /// Declined offers of the win screen.
  int GetNoSeeWinAdTimes() const { return singleNoAdTimes.Get(); }
  void SetNoSeeWinAdTimes(int num) { singleNoAdTimes.Set(num); }
  /// The main level at which the level gift was last taken.
  static constexpr Pref<int> LevelGiftGot{"LevelGiftGot", 0, kAnyCount};
  bool ShouldOpenDailyShare() const;
  bool ShouldOpenRankAward() const;

  // For this run only.

  /// The race's offer has been shown.
  bool GetThisTimeUsePop() const { return thisTimeUsePop; }
  void SetThisTimeUsePop() { thisTimeUsePop = true; }
  /// The player has gone on from a win screen.
  bool GetHaveCrossLevel() const { return haveCrossLevel; }
  void SetGetHaveCrossLevel() { haveCrossLevel = true; }
  bool GetOpenedChallengeScene() const { return haveOpenedChallengeScene; }
  void SetOpenedChallengeScene(bool opened) { haveOpenedChallengeScene = opened; }
  /// The sign-in panel has been opened.
  bool thisTimeNewYearUse = false;

  /// An interrupted level is held: its parked cars, and the steps and seconds left.
  bool GetSaveTemp() const { return saveTemp; }
  void SetSaveTemp(bool temp) { saveTemp = temp; }
  const std::vector<CarTempData>& GetSaveTempCars() const { return tempCarsData; }
  void SetSaveTempCars(std::vector<CarTempData> cars) { tempCarsData = std::move(cars); }
  int tempWalk = 0;
  int tempTime = 0;

  // The city. An id that the tables do not hold throws.

  static constexpr std::array<std::string_view, kCityCount> allPlaceName{"上海", "北京", "西安", "深圳",
                                                                         "武汉", "成都", "广州"};

  const CityTables& GetCityTables() const { return m_city; }
  const BuildData& GetBuildDataById(int id) const { return m_city.allBuildDataDic.at(id); }
  int GetBuildStateById(int id) const { return allBuildStateArray.at(id); }
  void SetBuildState(int id, int state);
  /// A city's building ids, in the table's order.
  std::vector<int> GetSceneBuildList(int scene) const;
  /// Building id to area id, for the current city.
  std::map<int, int> GetNowSceneIdAndArea() const;
  /// The current city's areas that still have a building to complete.
  std::set<int> GetAllActiveArea() const;
  /// The building to offer next: the last unstarted one of the first group that has one; -1 when there is none.
  int GetNewQueueId() const;
  /// The centre of an area of the current city, just above the ground.
  Vec3 GetAreaPos(int areaId) const;
  /// Raises `SaveEvents::buildHint`: whether some building of an unlocked city can have its next step paid for now.
  void CheckAllBuildList() const;
  /// Unlocks the city after each complete one. Returns the first that is new, or -1.
  int CheckAndAddNewSceneId();
  bool CheckSceneIsActive(int id) const { return allUnlockSceneIds.contains(id); }
  /// The current city.
  int GetBuildSceneId() const { return buildSceneId.Get(); }
  void SetBuildSceneId(int id) { buildSceneId.Set(id); }
  std::string GetBuildPlaceName() const { return std::string(allPlaceName.at(GetBuildSceneId() - 1)); }
  bool GetBuildUsed() const { return buildUsed.Get() == kCityFlagSet; }
  void SetBuildUsed(bool used) { buildUsed.Set(CityFlag(used)); }
  bool GetBuildGuide() const { return buildGuide.Get() == kCityFlagSet; }
  void SetBuildGuide(bool shown) { buildGuide.Set(CityFlag(shown)); }

  /// Repairs: counts the guide as shown once anything is built; resets what was built out of order.
  void FixedBuildData();
  void CleanWrongBuildState();
  /// Debugging aids: a save deep into the game; states out of order.
  void TestUnLockScene1();
  void TestBuildingData();

  // Challenges. A state is 0 (never entered), -1 (entered, never won) or the best number of medals, 1 to 3.

  const std::vector<SimpleChallengeData>& GetAllChallenges() const { return m_allSimpleDataChallenge; }
  /// The rows of the challenge list.
  const std::vector<TZSCellData>& GetTZSDatas() const { return m_tzsDatas; }
  const SimpleChallengeData& GetChallengeDataById(int id) const { return m_allSimpleDataChallenge.at(id - 1); }
  int GetChallengeLevelStateById(int id) const { return allChallengeState.at(id); }
  /// A won state only rises, and the medal total rises with it.
  void SetChallengeLevelStateById(int id, int state);
  /// Returns the new total.
  int AddMedal(int num);
  int GetMedalNums() const { return _totalMedal.Get(); }
  int GetLastChallenge() const { return lastChallengeLevel.Get(); }
  void SetLastChallenge(int id) { lastChallengeLevel.Set(id); }
  /// Some row that is open at this main level holds a challenge never entered.
  bool HasUnPlayTZSLevels(int mainLevel) const;

  // Tasks. Claims, opened boxes and counted videos save the record themselves.

  /// Points by daily task id, and coins by gift box.
  static constexpr std::array kTaskItemExpArr{10, 10, 20, 30, 0, 30};
  static constexpr std::array kGiftAwardCoins{300, 500, 800};
  /// The points at which each gift box opens.
  static constexpr std::array kExpArr{20, 60, 100};

  LocalTaskVO& GetLocalTaskVO() { return _localTaskVO; }
  void SaveTaskData() const;
  /// By id: small, mid-size, big and all cars, shares, minutes online.
  int GetDailyTaskValue(int id) const;
  /// By id: days logged in, small, mid-size, big and all cars, and levels won (5 and 6).
  int GetWeeklyTaskValue(int id) const;
  /// The ids of the tasks that have reached their targets, claimed or not.
  std::vector<int> GetDailyTaskHasCompleteList(std::span<const TaskSO> tasks) const;
  std::vector<int> GetWeeklyTaskHasCompleteList(std::span<const TaskSO> tasks) const;
  bool IsDailyTaskClaimed(int id) const { return _localTaskVO.dailyTaskVO._itemClaimStateLst.at(id) > 0; }
  void ClaimDailyTaskItemAward(int id);
  bool IsWeeklyTaskClaimed(int id) const { return _localTaskVO.weeklyTaskVO._itemClaimStateLst.at(id) > 0; }
  void ClaimWeeklyTaskItemAward(int id);
  const std::array<int, 3>& GetDailyGiftStateList() const { return _localTaskVO.dailyTaskVO._giftLst; }
  /// Today's points.
  int GetDailyGiftExp() const;
  /// Opens a gift box: pays its coins and says so.
  void AwardTaskGiftAward(int index);
  const std::array<int, 7>& GetWeeklyWatchedVideoCountList() const {
    return _localTaskVO.weeklyTaskVO._itemVideoCountLst;
  }
  int GetWeeklyWatchedVideoCount(int id) const { return GetWeeklyWatchedVideoCountList().at(id); }
  /// Returns the new count.
  int IncreaseWeeklyWatchVideo(int id);

  // A save kept on a game server.

  ServerData GetCurServerData() const;
  /// Takes over the JSON of a ServerData, all of it or none: a refusal is logged with its reason, and returns false.
  /// The time race, the current city with its two flags, and the last challenge change for this run only.
  bool SyncServerData(std::string_view gameData);

 private:
  /// The skins of one kind.
  struct Wardrobe {
    Wardrobe(SkinType type, std::string_view listKey, std::string_view indexKey);
    void Save() const { SaveArray(ownedKey, owned); }

    std::string_view ownedKey;
    std::vector<int> owned;
    Saved<int> selected;
  };

  /// The city's flags are stored as 2 for true and 1 for false.
  static constexpr int kCityFlagSet = 2;
  static constexpr int CityFlag(bool set) { return set ? kCityFlagSet : 1; }
  static constexpr Limits kBuildStates{0, kBuildComplete};
  static constexpr Limits kChallengeStates{-1, 3};

  void FirstInit();
  void ResetDailyValues();
  void LoadTaskData();
  void LoadCity();
  void LoadBuildingData();
  void SaveBuildingData() const;
  void LoadChallengeData();
  void SaveChallengeData() const;
  void FixMedal();
  Wardrobe& SkinsOf(SkinType type) { return m_skins.at(static_cast<int>(type)); }
  const Wardrobe& SkinsOf(SkinType type) const { return m_skins.at(static_cast<int>(type)); }
  std::span<const std::vector<int>> CurrentGroups() const;
  bool IsComplete(int buildId) const { return GetBuildStateById(buildId) == kBuildComplete; }
  bool CanAffordSomeUpgrade() const;
  template <class Model, class Record, class Visit>
  static void ForEachServerValue(Model& model, Record& record, Visit visit);
  void FillInServerData(ServerData& record) const;
  void CheckServerData(const ServerData& record) const;
  void SyncBuildData(std::vector<int> states);

  const SaveRules& m_rules;

  // Each `Saved` loads itself; the keys are part of the save format, odd spellings included.
  static constexpr std::string_view LastDailyTimeSign = "LastDailyTimeSign";
  bool _firstPlay = !MyPlatformUtils::HasKey(LastDailyTimeSign);
  Saved<std::int64_t> _lastDailyTimeMs{LastDailyTimeSign};
  Saved<std::int64_t> _weekBeginTimeMs{"Pref_WeekBeginTimeMs"};
  bool _isNewDay = false;
  bool _isNewWeek = false;

  Saved<int> coin{"CoinSign"};
  Saved<int> level{"LevelSign", 1, {.min = 1}};
  Saved<int> sound{"SoundSign", 1, kZeroOrOne};
  Saved<int> vibrate{"VibrateSign", 1, kZeroOrOne};
  Saved<int> winningStreak{"winningStreakSign", 0, kAnyCount};
  Saved<int> winningStreakMax{"winningStreakMaxSign", 0, kAnyCount};

  std::array<Wardrobe, 4> m_skins{Wardrobe{SkinType::Car, "CarSkinSign", "CarIndexSign"},
                                  Wardrobe{SkinType::Person, "PersonSkin", "PersonIndexSign"},
                                  Wardrobe{SkinType::Particle, "ParticleSkin", "ParticleIndexSign"},
                                  Wardrobe{SkinType::Scene, "SceneSkinSign", "SceneIndexSign"}};
  SkinType lastType = SkinType::Car;
  int lastId = 0;

  Saved<int> timeCrossUse{"TimeCorssLevelUseSign", 1, kZeroOrOne};
  Saved<int> timeCrossState{"TimeCorssStateSign", CrossState::kIdle, {CrossState::kIdle, CrossState::kOver}};
  Saved<std::int64_t> timeCrossEnd{"TimeCorssLevelEndSign"};
  Saved<std::int64_t> timeCrossBegin{"TimeCorssLevelBeginSign"};
  Saved<int> timeCrossLevel{"TimeCorssLevelNumsSign", 0, kAnyCount};
  Saved<int> timeCrossAward{"TimeCorssLevelAwardSign", 0, {0, 4}};
  Saved<int> timeCrossRealLevel{"TimeCorssLevelRealNumsSign", 0, kAnyCount};
  Saved<int> timeCrossSkinChipNums{"TimeCorssGetSceneSkinChipSign", 0, kAnyCount};
  Saved<int> timeCrossSkinGet{"TimeCorssGetSceneSkinSign", 0, kZeroOrOne};
  Saved<int> timeCrossDayCanGet{"TimeCorssSkinDayGetSign", 0, kZeroOrOne};

  Saved<int> _newYearSignInNums{"NewYearSignInNumsSign", 0, {0, kSignInDays}};
  Saved<std::string> newYearSignInDay{"NewYearSignInDaySign"};
  Saved<int> buyCoinTimes{"BuyCoinTwoSign", 0, kAnyCount};
  Saved<int> singleNoAdTimes{"singleNoAdTimesSign", 0, kAnyCount};

  bool thisTimeUsePop = false;
  bool haveCrossLevel = false;
  bool haveOpenedChallengeScene = false;
  bool saveTemp = false;
  std::vector<CarTempData> tempCarsData;

  CityTables m_city = CityTables::Load();
  std::vector<int> allBuildStateArray;  ///< By id; slot 0 belongs to no building.
  std::set<int> allUnlockSceneIds{1};
  Saved<int> buildSceneId{"BuildSceneSign", 1, {1, kCityCount}};
  Saved<int> buildUsed{"BuildUsedSign", CityFlag(false)};
  Saved<int> buildGuide{"BuildGuideSign", CityFlag(false)};

  std::vector<SimpleChallengeData> m_allSimpleDataChallenge = LoadChallengeCatalogue();
  std::vector<TZSCellData> m_tzsDatas = GroupChallenges(m_allSimpleDataChallenge);
  std::vector<int> allChallengeState;  ///< By id; slot 0 belongs to no challenge.
  Saved<int> _totalMedal{"MedalSign"};
  Saved<int> lastChallengeLevel{"ChallengeLastLevelSign", 1, {.min = 1}};

  LocalTaskVO _localTaskVO;
};

}  // namespace Quarvel
