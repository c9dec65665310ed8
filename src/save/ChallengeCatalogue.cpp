/*
 * Reads the challenges, puts them in id order and groups them by level into rows whose heights are
 * known in advance.
 */
#include "save/ChallengeCatalogue.h"

#include "engine/base/Log.h"
#include "save/Json.h"

namespace Quarvel {

// Must stay outside the unnamed namespace: `json.get` finds it by argument-dependent lookup.
static void from_json(const Json& json, SimpleChallengeData& data) {
  const Members members(json);
  members("level", data.level)("id", data.id)("type", data.type)("coin", data.coin)("getCoin", data.getCoin);
  members("activeAddTime", data.activeAddTime)("activeAddWalk", data.activeAddWalk);
  members("failAddTime", data.failAddTime)("failAddWalk", data.failAddWalk);
  members("peopleAddTime", data.peopleAddTime)("peopleAddWalk", data.peopleAddWalk);
}

namespace {

std::vector<SimpleChallengeData> OrderById(const Json& json) {
  auto challenges = json.get<std::vector<SimpleChallengeData>>();
  std::ranges::stable_sort(challenges, {}, &SimpleChallengeData::id);
  for (int i = 0; i < std::ssize(challenges); ++i) {
    // Once sorted, a gap or a duplicate shows as a mismatch: ids 1, 2, 2 fail at the third, where
    // 3 is due.
    if (challenges[i].id != i + 1) throw AssetError("the ids must run from 1 without gaps");
  }
  return challenges;
}

}  // namespace

std::vector<SimpleChallengeData> LoadChallengeCatalogue() {
  std::vector<SimpleChallengeData> challenges;
  // Assigned only when the whole read succeeds, so a failure leaves no partial list.
  Guarded([&] { challenges = ReadJson("ChallengeData/NewChallengeData", OrderById); });
  return challenges;
}

std::vector<TZSCellData> GroupChallenges(const std::vector<SimpleChallengeData>& challenges) {
  // The map puts the levels in ascending order, and each group keeps the order of the input.
  std::map<int, std::vector<SimpleChallengeData>> byLevel;
  for (const SimpleChallengeData& challenge : challenges) byLevel[challenge.level].push_back(challenge);

  std::vector<TZSCellData> rows;
  for (auto& [level, group] : byLevel) {
    // A part-filled line counts as a whole one. Three lines take three item heights and two gaps.
    const float lines = std::ceil(static_cast<float>(group.size()) / kTZSItemsPerLine);
    rows.push_back({.height = kTZSHeaderHeight + lines * kTZSItemHeight + (lines - 1) * kTZSItemSpaceY,
                    .index = static_cast<int>(rows.size()),
                    .simpleList = std::move(group)});
  }
  return rows;
}

}  // namespace Quarvel
