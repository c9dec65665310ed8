// Export and import of the whole save.
#include "engine/base/Log.h"
#include "save/DataMgr.h"
#include "save/MyWxPrefs.h"
#include "save/ServerData.h"

namespace Quarvel {
namespace {

/// Whether an imported value also goes to the store.
constexpr std::true_type kStored;
// The choice travels as a type, so the import visitor can branch with `if constexpr`. A plain bool
// would have both branches compiled, and the entries of MyWxPrefs have no SetInMemory.
constexpr std::false_type kInMemory;

/// By SkinType.
constexpr std::array kSkinLists{&ServerData::CarSkinLst, &ServerData::PersonSkinLst, &ServerData::ParticleSkinLst,
                                &ServerData::SceneSkinLst};
constexpr std::array kSkinIndexes{&ServerData::CarIndex, &ServerData::PersonIndex, &ServerData::ParticleIndex,
                                  &ServerData::SceneIndex};

template <class... Args>
void Require(bool sound, fmt::format_string<Args...> problem, Args&&... args) {
  if (!sound) throw std::invalid_argument(fmt::format(problem, std::forward<Args>(args)...));
}

// As a plain function it beats the generic overload below when both fit equally well, so an int
// field paired with an int setting is held to the limits of that setting.
void CheckRange(int value, const Pref<int>& pref) {
  Require(pref.limits.Contains(value), "{} cannot be {}", pref.key, value);
}
void CheckRange(int value, const Saved<int>& saved) { CheckRange(value, saved.Source()); }
/// Flags, times and texts have no range.
void CheckRange(const auto&, const auto&) {}

/// `states` with a comma list read into it; unchanged for an empty text.
std::vector<int> WithCommaList(std::vector<int> states, std::string_view text, Limits limits) {
  // An empty text would fail SetArray, since an empty piece is no integer, so it is let through
  // first. `states` is a copy, so a partly read list is dropped with the exception. Read into
  // {0,0,2}, "1,0" gives {1,0,2} if `limits` allows both.
  Require(text.empty() || SetArray(text, states, limits), "a list of states holds something else: {:.80}", text);
  return states;
}

/// `states` with the older map of building states read into it.
std::vector<int> WithStateMap(std::vector<int> states, const std::map<std::string, int>& stateById) {
  for (const auto& [key, state] : stateById) {
    int id = 0;
    // SetArray serves as the integer parser with a range check, but it reads only the first piece
    // and accepts leading zeros. Comparing with the printed id rejects the rest: "1,2" and "01"
    // both read as 1, yet neither equals "1".
    const bool known = SetArray(key, {&id, 1}, {0, static_cast<int>(states.size()) - 1}) && key == std::to_string(id);
    Require(known, "there is no building \"{:.20}\"", key);
    Require(state >= 0, "building {} cannot be in state {}", id, state);
    // A state above kBuildComplete is lowered to it rather than refused. Negative ones were
    // refused just before, and buildings absent from the map keep their state.
    states[id] = std::min(state, kBuildComplete);
  }
  return states;
}

}  // namespace

/// Pairs each single value of the record with its place in the save.
template <class Model, class Record, class Visit>
void DataMgr::ForEachServerValue(Model& model, Record& record, Visit visit) {
  // Export, check and import all walk this one list, so a pair added here takes part in all three.
  visit(record.WatchAdSuccessCount, MyWxPrefs::WatchAdSuccessCount, kStored);
  visit(record.DailyVideoOrShareCount, MyWxPrefs::DailyVideoOrShareCount, kStored);
  visit(record.Coin, model.coin, kStored);
  visit(record.Level, model.level, kStored);
  visit(record.Sound, model.sound, kStored);
  visit(record.Vibrate, model.vibrate, kStored);
  for (std::size_t type = 0; type < kSkinIndexes.size(); ++type) {
    visit(record.*kSkinIndexes[type], model.m_skins[type].selected, kStored);
  }
  visit(record.BuildSceneId, model.buildSceneId, kInMemory);
  visit(record.BuildUsedValue, model.buildUsed, kInMemory);
  visit(record.BuildGuideValue, model.buildGuide, kInMemory);
  visit(record.LastChallengeLevel, model.lastChallengeLevel, kInMemory);
  visit(record.HasDailyShared, MyWxPrefs::HasDailyShared, kStored);
  visit(record.HasClaimedYXQ, MyWxPrefs::HasClaimedYXQ, kStored);
  visit(record.HasClaimedInvite1, MyWxPrefs::HasClaimedInvite1, kStored);
  visit(record.HasClaimedInvite3, MyWxPrefs::HasClaimedInvite3, kStored);
  visit(record.HasClaimedInvite5, MyWxPrefs::HasClaimedInvite5, kStored);
  visit(record.timeCrossUse, model.timeCrossUse, kInMemory);
  visit(record.timeCrossState, model.timeCrossState, kInMemory);
  visit(record.timeCrossEnd, model.timeCrossEnd, kInMemory);
  visit(record.timeCrossLevel, model.timeCrossLevel, kInMemory);
  visit(record.timeCrossAward, model.timeCrossAward, kInMemory);
  visit(record.timeCrossRealLevel, model.timeCrossRealLevel, kInMemory);
  visit(record.Scene3VideoCount, MyWxPrefs::Scene3VideoCount, kStored);
  visit(record.Scene4VideoCount, MyWxPrefs::Scene4VideoCount, kStored);
  visit(record.Scene5VideoCount, MyWxPrefs::Scene5VideoCount, kStored);
  visit(record.Scene7VideoCount, MyWxPrefs::Scene7VideoCount, kStored);
  visit(record.timeCrossBegin, model.timeCrossBegin, kInMemory);
  visit(record.timeCrossSkinChipNums, model.timeCrossSkinChipNums, kInMemory);
  visit(record.timeCrossSkinGet, model.timeCrossSkinGet, kInMemory);
  visit(record.timeCrossDayCanGet, model.timeCrossDayCanGet, kInMemory);
  visit(record.Medal, model._totalMedal, kStored);
  visit(record.newYearSignInNums, model._newYearSignInNums, kStored);
  visit(record.newYearSignInDay, model.newYearSignInDay, kStored);
  visit(record.winningStreakMax, model.winningStreakMax, kStored);
  visit(record.winningStreak, model.winningStreak, kStored);
}

ServerData DataMgr::GetCurServerData() const {
  ServerData record;
  ForEachServerValue(*this, record, [](auto& field, const auto& source, auto) { field = source.Get(); });
  for (std::size_t type = 0; type < kSkinLists.size(); ++type) record.*kSkinLists[type] = m_skins[type].owned;
  // Replaces the raw values that the loop above has just copied, so these two lines must stay
  // after it.
  record.BuildUsedValue = CityFlag(GetBuildUsed());
  record.BuildGuideValue = CityFlag(GetBuildGuide());
  record.allBuildStateString = ToCommaList(allBuildStateArray);
  record.allChallengeStateString = ToCommaList(allChallengeState);
  return record;
}

// The text is parsed, completed and checked on local variables first, so one that is refused
// returns false before a member has changed. Only then are the skins, buildings, challenges and
// single values taken over, in that order.
bool DataMgr::SyncServerData(std::string_view gameData) {
  ServerData record;
  std::vector<int> buildStates;
  std::vector<int> challengeStates;
  try {
    record = ServerData::FromJson(gameData);
    // Must come before the check, which looks up BuildSceneId among the cities, where 0 still
    // means not given.
    FillInServerData(record);
    CheckServerData(record);
    // The map counts only when the comma list is empty and the map has an entry "1". With neither,
    // WithCommaList returns the present states unchanged.
    buildStates = record.allBuildStateString.empty() && record.BuildStateDict.contains("1")
                      ? WithStateMap(allBuildStateArray, record.BuildStateDict)
                      : WithCommaList(allBuildStateArray, record.allBuildStateString, kBuildStates);
    challengeStates = WithCommaList(allChallengeState, record.allChallengeStateString, kChallengeStates);
  } catch (const std::exception& error) {
    Log::Error("服务器存档无法导入，本地存档未改动: {}", error.what());
    return false;
  }

  for (std::size_t type = 0; type < kSkinLists.size(); ++type) {
    // `copy` tests no bounds; CheckServerData has already refused a list longer than `owned`. A
    // shorter one replaces just the front: {1,0} copied over {1,1,1} gives {1,0,1}.
    std::ranges::copy(record.*kSkinLists[type], m_skins[type].owned.begin());
    m_skins[type].Save();
  }
  SyncBuildData(std::move(buildStates));
  allChallengeState = std::move(challengeStates);
  SaveChallengeData();
  ForEachServerValue(*this, record, [](const auto& field, auto& target, auto stored) {
    if constexpr (stored) {
      // For HasDailyShared this also raises dailySharedSet, even when the flag does not change.
      target.Set(field);
    } else {
      target.SetInMemory(field);
    }
  });
  SetLevel(record.Level);
  return true;
}

// Zero counts as not given, so a zero sent on purpose cannot be told from a missing member. A
// BuildSceneId of 0 becomes the present city, while 2 stays 2.
void DataMgr::FillInServerData(ServerData& record) const {
  const auto whenNotGiven = [](int& field, int value) { field = field == 0 ? value : field; };
  whenNotGiven(record.BuildSceneId, buildSceneId.Get());
  whenNotGiven(record.BuildUsedValue, buildUsed.Get());
  whenNotGiven(record.BuildGuideValue, buildGuide.Get());
  whenNotGiven(record.LastChallengeLevel, lastChallengeLevel.Get());
  whenNotGiven(record.timeCrossUse, 1);
  whenNotGiven(record.timeCrossState, CrossState::kIdle);
  // The record's count may date from the day before, so on a new day it is dropped whatever it
  // says.
  if (_isNewDay) record.DailyVideoOrShareCount = 0;
}

void DataMgr::CheckServerData(const ServerData& record) const {
  ForEachServerValue(*this, record, [](const auto& field, const auto& target, auto) { CheckRange(field, target); });
  for (std::size_t type = 0; type < kSkinLists.size(); ++type) {
    const std::vector<int>& list = record.*kSkinLists[type];
    const Wardrobe& skins = m_skins[type];
    Require(list.size() <= skins.owned.size(), "{} has no room for {} skins", skins.ownedKey, list.size());
    for (const int owned : list) Require(kZeroOrOne.Contains(owned), "{} cannot hold {}", skins.ownedKey, owned);
  }
  Require(m_city.buildingsOfCity.contains(record.BuildSceneId), "there is no city {}", record.BuildSceneId);
  // The count itself passes: with 20 challenges, 20 is accepted and 21 refused.
  Require(record.LastChallengeLevel <= std::ssize(m_allSimpleDataChallenge), "there is no challenge {}",
          record.LastChallengeLevel);
}

void DataMgr::SyncBuildData(std::vector<int> states) {
  allBuildStateArray = std::move(states);
  SaveBuildingData();
  // Starts over from scene 1, so a scene unlocked under the replaced building states does not
  // linger; CheckAndAddNewSceneId then runs with the new states in place.
  allUnlockSceneIds = {1};
  CheckAndAddNewSceneId();
}

}  // namespace Quarvel
