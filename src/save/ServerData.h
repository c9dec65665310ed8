// The whole save as one record, for keeping it on a game server. As JSON, the members have the fields' names.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quarvel {

struct ServerData {
  int WatchAdSuccessCount = 0;
  int DailyVideoOrShareCount = 0;
  int Coin = 0;
  int Level = 0;
  int Sound = 0;
  int Vibrate = 0;

  std::vector<int> CarSkinLst;
  std::vector<int> PersonSkinLst;
  std::vector<int> ParticleSkinLst;
  std::vector<int> SceneSkinLst;
  int CarIndex = 0;
  int PersonIndex = 0;
  int ParticleIndex = 0;
  int SceneIndex = 0;

  /// Each of these three is 0 when not given. The flags are 2 for true and 1 for false.
  int BuildSceneId = 0;
  int BuildUsedValue = 0;
  int BuildGuideValue = 0;
  /// The older form of the building states, by id. Left out of the JSON when empty.
  std::map<std::string, int> BuildStateDict;
  /// Comma lists.
  std::string allBuildStateString;
  std::string allChallengeStateString;
  int LastChallengeLevel = 0;

  bool HasDailyShared = false;
  bool HasClaimedYXQ = false;
  bool HasClaimedInvite1 = false;
  bool HasClaimedInvite3 = false;
  bool HasClaimedInvite5 = false;

  int timeCrossUse = 0;
  int timeCrossState = 0;
  std::int64_t timeCrossEnd = 0;
  int timeCrossLevel = 0;
  int timeCrossAward = 0;
  int timeCrossRealLevel = 0;
  int Scene3VideoCount = 0;
  int Scene4VideoCount = 0;
  int Scene5VideoCount = 0;
  int Scene7VideoCount = 0;
  std::int64_t timeCrossBegin = 0;
  int timeCrossSkinChipNums = 0;
  int timeCrossSkinGet = 0;
  int timeCrossDayCanGet = 0;

  int Medal = 0;
  int newYearSignInNums = 0;
  std::string newYearSignInDay;
  int winningStreakMax = 0;
  int winningStreak = 0;

  std::string ToJson() const;
  /// A missing or null member keeps its default. Throws for malformed text, and names a member of the wrong kind.
  static ServerData FromJson(std::string_view text);
};

}  // namespace Quarvel
