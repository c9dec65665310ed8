/*
 * WriteSave empties the folder, opens a store there, lets WriteMiddle or WriteFinished fill it,
 * and commits. A new player's save gets no values at all. The totals are worked out from the same
 * rules as the lists, so that medals and challenge states agree within a save.
 */
#include "monkey/Saves.h"

#include <fmt/format.h>

#include "engine/store/Store.h"

namespace Quarvel::Monkey {
namespace {

constexpr int kBuildings = 240;
constexpr int kBuildingsOfFirstCity = 56;
constexpr int kChallenges = 120;
constexpr int kBuilt = 3;
constexpr int kAllMedals = 3;

/// "0,s0,s1,...": the lists keep an unused first entry.
std::string StateList(int count, const std::function<int(int)>& stateOf) {
  std::string list = "0";
  for (int id = 1; id <= count; ++id) list += fmt::format(",{}", stateOf(id));
  return list;
}

void WriteMiddle(Store& store) {
  // Half of the first city built, a few challenges tried, and some of them won.
  const auto challenge = [](int id) { return id > 8 ? 0 : (id % 4) - 1; };
  int medals = 0;
  for (int id = 1; id <= kChallenges; ++id) medals += std::max(challenge(id), 0);
  const std::pair<std::string_view, Store::Value> values[] = {
      {"LevelSign", 140},
      {"LevelGiftGot", 140},
      {"CoinSign", 2500},
      {"Pref_Building", StateList(kBuildings, [](int id) { return id <= kBuildingsOfFirstCity / 2 ? kBuilt : 0; })},
      {"BuildUsedSign", 2},
      {"BuildGuideSign", 2},
      {"Pref_Challenge", StateList(kChallenges, challenge)},
      {"MedalSign", medals},
      {"ChallengeLastLevelSign", 6},
      {"winningStreakSign", 4},
      {"NewYearSignInNumsSign", 3},
  };
  for (const auto& [key, value] : values) store.Set(key, value);
}

void WriteFinished(Store& store) {
  // Past the last level, every building of the open cities built, every challenge won with all its medals.
  const std::pair<std::string_view, Store::Value> values[] = {
      {"LevelSign", 1260},
      {"LevelGiftGot", 1260},
      {"CoinSign", 98000},
      {"Pref_Building", StateList(kBuildings, [](int) { return kBuilt; })},
      {"BuildSceneSign", 4},
      {"BuildUsedSign", 2},
      {"BuildGuideSign", 2},
      {"Pref_Challenge", StateList(kChallenges, [](int) { return kAllMedals; })},
      {"MedalSign", kChallenges * kAllMedals},
      {"ChallengeLastLevelSign", kChallenges},
      {"winningStreakSign", 30},
      {"winningStreakMaxSign", 60},
      {"NewYearSignInNumsSign", 7},
  };
  for (const auto& [key, value] : values) store.Set(key, value);
}

}  // namespace

std::string_view NameOf(SaveKind kind) {
  // Indexed by the enum's value, so the names must keep its order; a new kind needs an entry here
  // and in kSaveKinds.
  constexpr std::string_view kNames[] = {"new", "middle", "finished"};
  return kNames[static_cast<int>(kind)];
}

std::optional<SaveKind> SaveKindNamed(std::string_view name) {
  for (const SaveKind kind : kSaveKinds) {
    if (NameOf(kind) == name) return kind;
  }
  return std::nullopt;
}

void WriteSave(SaveKind kind, const std::filesystem::path& folder) {
  // Removes the whole folder with everything in it, so it must be one that holds nothing else.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Store store(folder);
  if (kind == SaveKind::Middle) WriteMiddle(store);
  if (kind == SaveKind::Finished) WriteFinished(store);
  store.Commit();
}

}  // namespace Quarvel::Monkey
