// The player model's challenge states and medals.
#include "engine/base/Log.h"
#include "save/DataMgr.h"

namespace Quarvel {
namespace {

constexpr std::string_view Pref_Challenge = "Pref_Challenge";

}  // namespace

void DataMgr::LoadChallengeData() {
  const int count = static_cast<int>(m_allSimpleDataChallenge.size());
  // One slot more than there are challenges, so that an id is its own index.
  allChallengeState.assign(count + 1, 0);
  if (!LoadArray(Pref_Challenge, allChallengeState, kChallengeStates)) SaveChallengeData();
  // An empty catalogue says nothing about the stored id, so the id is then left alone.
  if (count > 0 && GetLastChallenge() > count) {
    Log::Warning("存档项 {} 指向不存在的挑战，已改用默认值", lastChallengeLevel.Key());
    lastChallengeLevel.Reset();
  }
}

void DataMgr::SaveChallengeData() const { SaveArray(Pref_Challenge, allChallengeState); }

void DataMgr::FixMedal() {
  // Only a total of zero is rebuilt from the states. Entered but unwon challenges count as 0, so
  // states 3, -1 and 2 give 5.
  if (GetMedalNums() > 0) return;
  int total = 0;
  for (const int state : std::span(allChallengeState).subspan(1)) total += std::max(state, 0);
  _totalMedal.Set(total);
}

void DataMgr::SetChallengeLevelStateById(int id, int state) {
  int& stored = allChallengeState.at(id);
  const int medalsHeld = std::max(stored, 0);
  // Only the improvement is paid: going from 1 to 3 adds two medals, and from -1 to 2 adds two.
  // This must happen before the stored state is overwritten.
  if (state > medalsHeld) AddMedal(state - medalsHeld);
  if (state == stored || (stored > 0 && state < stored)) return;
  stored = state;
  SaveChallengeData();
}

int DataMgr::AddMedal(int num) {
  _totalMedal.Add(num);
  return GetMedalNums();
}

bool DataMgr::HasUnPlayTZSLevels(int mainLevel) const {
  return std::ranges::any_of(m_allSimpleDataChallenge, [&](const SimpleChallengeData& challenge) {
    // The comparison is strict: a row of level 10 opens at main level 11.
    return challenge.level < mainLevel && GetChallengeLevelStateById(challenge.id) == 0;
  });
}

}  // namespace Quarvel
