/*
 * Imports a player's record through DataMgr::SyncServerData and compares what GetServerData's
 * counterpart, GetCurServerData, exports afterwards. Most checks use json::diff, which gives an
 * empty array for equal records and otherwise one entry for each difference. The constructor
 * writes the building data before it starts the hub, and further starts show what was really
 * stored.
 */
#include <nlohmann/json.hpp>

#include "OnlineTest.h"
#include "save/DataMgr.h"
#include "save/ServerData.h"

namespace Quarvel {
namespace {

using nlohmann::json;

/// A player far into the game: every member differs from a new save's, and from its neighbours.
const json kVeteran = R"({
  "WatchAdSuccessCount": 31, "DailyVideoOrShareCount": 32, "Coin": 9000, "Level": 77, "Sound": 0, "Vibrate": 0,
  "CarSkinLst": [1,0,0,0,1,0,0,0,0,0,0,0,1], "PersonSkinLst": [1,0,0,1,0,0,0,0,0,0,0,0],
  "ParticleSkinLst": [1,0,1,0,0,0,0,0,0,0,0], "SceneSkinLst": [1,1,0,0,0,0,0,0,0],
  "CarIndex": 4, "PersonIndex": 3, "ParticleIndex": 2, "SceneIndex": 1,
  "BuildSceneId": 2, "BuildUsedValue": 2, "BuildGuideValue": 2,
  "allBuildStateString": "0,3,2", "allChallengeStateString": "0,3,-1,2", "LastChallengeLevel": 3,
  "HasDailyShared": true, "HasClaimedYXQ": true, "HasClaimedInvite1": true, "HasClaimedInvite3": true,
  "HasClaimedInvite5": true, "timeCrossUse": 1, "timeCrossState": 3, "timeCrossEnd": 5000000600, "timeCrossLevel": 6,
  "timeCrossAward": 2, "timeCrossRealLevel": 7, "Scene3VideoCount": 13, "Scene4VideoCount": 14, "Scene5VideoCount": 15,
  "Scene7VideoCount": 17, "timeCrossBegin": 5000000000, "timeCrossSkinChipNums": 4, "timeCrossSkinGet": 1,
  "timeCrossDayCanGet": 0, "Medal": 5, "newYearSignInNums": 6, "newYearSignInDay": "2026-01-04",
  "winningStreakMax": 21, "winningStreak": 20})"_json;

class ServerDataTest : public OnlineTest {
 protected:
  /// The second start of the day, so that the day's count of videos is taken over too.
  ServerDataTest() {
    // Building 1 belongs to city 1 and buildings 2 to 4 to city 2, each with three steps. The
    // tests rest on this: a state of 4, a building 5 and a city 3 do not exist. The state strings
    // count from 0, so "0,3,2" means building 1 at 3 and building 2 at 2.
    WriteAsset("BuildData/NewBuildData.json", R"([{"id": 1, "buildDatas": [
        {"id": 1, "belong": 1, "cost": [1, 2, 3]}, {"id": 2, "belong": 2, "cost": [1, 2, 3]},
        {"id": 3, "belong": 2, "cost": [1, 2, 3]}, {"id": 4, "belong": 2, "cost": [1, 2, 3]}]}])");
    StartHub();
    StartHub();
  }

  static DataMgr& Model() { return *DataMgr::Instance; }
  static json Export() { return json::parse(Model().GetCurServerData().ToJson()); }

  static std::string VeteranWith(const char* changes) {
    json record = kVeteran;
    // Replaces whole members, so a list in the changes takes the place of the old one and is not
    // merged with it.
    record.update(json::parse(changes));
    return record.dump();
  }
};

TEST_F(ServerDataTest, ImportAndExportMakeARoundTrip) {
  const json fresh = Export();
  ASSERT_TRUE(Model().SyncServerData(kVeteran.dump()));
  json exported = Export();
  // The export fills both lists up with zeros to their full length. The filling is checked here
  // and then taken off, so that the diff below can compare all the rest exactly.
  for (const char* list : {"allBuildStateString", "allChallengeStateString"}) {
    EXPECT_THAT(exported[list].get<std::string>(), testing::StartsWith(kVeteran[list].get<std::string>() + ",0,0"));
    exported[list] = kVeteran[list];
  }
  EXPECT_EQ(json::diff(kVeteran, exported), json::array());
  // The last 1 in the record's CarSkinLst is at index 12.
  EXPECT_TRUE(Model().IsUnlocked(SkinType::Car, 12));
  EXPECT_EQ(Model().PersonIndex(), 3);
  EXPECT_TRUE(Model().CheckSceneIsActive(2));
  // 5000000600 - 5000000000. Both times are beyond 32 bits, so this also shows that neither was
  // cut short.
  EXPECT_EQ(Model().GetCrossTime() - Model().GetBeginCrossTime(), 600);

  // The way back matters as well: a value of the veteran's that an import could only raise, never
  // lower, would remain and show up here.
  ASSERT_TRUE(Model().SyncServerData(fresh.dump()));
  EXPECT_EQ(json::diff(fresh, Export()), json::array());
}

TEST_F(ServerDataTest, WhatIsImportedIsKeptButForTheValuesOfOneRun) {
  Model().SyncServerData(kVeteran.dump());
  const json imported = Export();
  // A new start has only the stored preferences to go by, so whatever was merely held in memory
  // falls back to its default.
  StartHub();
  std::vector<std::string> lost;
  // A path in the diff reads "/Coin"; the slash is cut off. A change inside a list would keep its
  // index and so fail the match below.
  for (const json& change : json::diff(imported, Export())) lost.push_back(change["path"].get<std::string>().substr(1));
  EXPECT_THAT(lost, testing::UnorderedElementsAre(
                        "BuildSceneId", "BuildUsedValue", "BuildGuideValue", "LastChallengeLevel", "timeCrossState",
                        "timeCrossEnd", "timeCrossLevel", "timeCrossAward", "timeCrossRealLevel", "timeCrossBegin",
                        "timeCrossSkinChipNums", "timeCrossSkinGet", "timeCrossDayCanGet"));
}

TEST_F(ServerDataTest, AnOlderRecordOnANewDay) {
  StartHub("2026-01-06T09:00:00");
  // Set on this side before the import, to show what a record leaves alone when it does not
  // mention it.
  Model().SetBuildUsed(true);
  Model().Unlock(SkinType::Car, 5);
  ASSERT_TRUE(Model().SyncServerData(
      R"({"Level": 9, "DailyVideoOrShareCount": 4, "CarSkinLst": [1, 1], "SceneSkinLst": null,
          "BuildStateDict": {"1": 5, "2": 2}})"));
  // The dictionary is the older form of the building states. Building 1 comes with 5 and is held
  // to its three steps; building 2 keeps its 2.
  EXPECT_THAT(Pref<std::string>("Pref_Building"), testing::StartsWith("0,3,2,0"));
  // The record speaks only of cars 0 and 1, so car 5, unlocked above, stays unlocked.
  EXPECT_THAT(Pref<std::string>("CarSkinSign"), testing::StartsWith("1,1,0,0,0,1,"));
  // This is the first start of its day, so the 4 in the record is not taken over.
  EXPECT_EQ(Pref("DailyVideoOrShareCount"), 0);
  EXPECT_EQ(Model().GetCrossState(), CrossState::kIdle);
  EXPECT_EQ(Model().GetBuildSceneId(), 1);
  EXPECT_TRUE(Model().GetBuildUsed());
}

TEST_F(ServerDataTest, ABadRecordIsRefusedWholeAndTheLogSaysWhy) {
  const json before = Export();
  // Each record is good but for one thing, apart from the first three. 4294967297 is 2^32 + 1 and
  // would turn into 1 if cut to 32 bits. Index 9 is one past the nine scenes, and ten entries are
  // one too many. The last two name a real building beside one that does not exist.
  const std::pair<std::string, const char*> cases[] = {
      {kVeteran.dump().substr(0, 200), "parse error"},
      {"null", "not a JSON object"},
      {"{}", "LevelSign cannot be 0"},
      {VeteranWith(R"({"winningStreak": "many"})"), "winningStreak is of the wrong kind"},
      {VeteranWith(R"({"Coin": 4294967297})"), "Coin is of the wrong kind"},
      {VeteranWith(R"({"Coin": 1.5})"), "Coin is of the wrong kind"},
      {VeteranWith(R"({"SceneIndex": 9})"), "SceneIndexSign cannot be 9"},
      {VeteranWith(R"({"SceneSkinLst": [1,1,1,1,1,1,1,1,1,1]})"), "no room for 10 skins"},
      {VeteranWith(R"({"BuildSceneId": 3})"), "no city 3"},
      {VeteranWith(R"({"LastChallengeLevel": 9999})"), "no challenge 9999"},
      {VeteranWith(R"({"allChallengeStateString": "0,1,x"})"), "0,1,x"},
      {VeteranWith(R"({"allBuildStateString": "0,4"})"), "0,4"},
      {VeteranWith(R"({"allBuildStateString": "", "BuildStateDict": {"1": 1, "5": 1}})"), "no building \"5\""},
      {VeteranWith(R"({"allBuildStateString": "", "BuildStateDict": {"1": 1, "-1": 1}})"), "no building \"-1\""},
  };
  for (const auto& [record, reason] : cases) {
    EXPECT_FALSE(Model().SyncServerData(record)) << reason;
    EXPECT_EQ(log.TakeErrors(reason), 1) << reason;
    // Many of these records differ from the current state in valid members too, so a refusal
    // halfway through would leave traces here.
    EXPECT_EQ(json::diff(before, Export()), json::array()) << reason;
  }
  EXPECT_EQ(log.Count("服务器存档无法导入"), std::ssize(cases));
}

}  // namespace
}  // namespace Quarvel
