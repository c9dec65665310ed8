/*
 * Follows assets through their life in the running main scene: asked for, loaded, answered, shared
 * and released. Requests made with Ask leave their outcome in one list of answers, and a single
 * frame is enough for the loads under test to finish, so what stands in the list before and after
 * that frame tells immediate answers from later ones. The later tests turn to level files and
 * camera tables, which are written on the spot and then read through the game's own loaders.
 */
#include "core/ResCache.h"
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ResourcesTest : public BareGameTest {
 protected:
  void SetUp() override { StartInMainScene(); }

  static AssetRefMgrString& Cache() { return *AssetRefMgrString::Instance; }
  // An answer is the request's number if the asset came, and the number negated if it came as
  // null.
  void Ask(const std::string& address, int number, const Object& asker) {
    Cache().GetRes(address, asker, [=, this](const Ref<Asset>& asset) { answers.push_back(asset ? number : -number); });
  }
  // The first point is empty and the second lacks y, so a reader must take absent coordinates as
  // 0.
  void WriteLevel(int number, int walk) {
    WriteAsset(fmt::format("levels/lv_{}.json", number),
               fmt::format(R"({{"walk": {}, "LeftDownRoadList": [{{}}, {{"x": 1, "z": 2.5}}]}})", walk));
  }

  std::vector<int> answers;
};

TEST_F(ResourcesTest, RequestsAreAnsweredInOrderAndAtOnceWhenLoaded) {
  Ask("things/Set2", 1, owner);
  // This asker is a temporary that is gone when the statement ends, so its answer is dropped and 2
  // never appears.
  Ask("things/Set2", 2, Object{});
  Ask("things/Set2", 3, owner);
  Ask("things/Gone", 4, owner);
  Ask("things/Card", 5, owner);
  // Only the card was loaded already, so its answer came within the call and ahead of the four
  // earlier requests.
  EXPECT_THAT(answers, ElementsAre(5));
  Drive().Frames(1);
  EXPECT_THAT(answers, ElementsAre(5, 1, 3, -4));
  EXPECT_EQ(log.TakeErrors("things/Gone"), 1);
  EXPECT_FALSE(Cache().IsLoaded("things/Gone"));
}

TEST_F(ResourcesTest, AReleaseDuringALoadDropsTheCallbacksButNotTheLoad) {
  Ask("things/Set2", 1, owner);
  Cache().Release("things/Set2");
  Drive().Frames(1);
  EXPECT_THAT(answers, testing::IsEmpty());
  EXPECT_TRUE(Cache().IsLoaded("things/Set2"));
  EXPECT_EQ(log.TakeErrors("should contain at least one!!"), 1);
}

TEST_F(ResourcesTest, NamesResolveThroughThePreloadListFirstAndMistakesAreErrors) {
  EXPECT_EQ(ResCache::Instance->GetValue("Card"), "things/Card");
  EXPECT_THAT([] { ResMgr::Load("Nothing"); }, ThrowsMessage<AssetError>(HasSubstr("unknow key:Nothing!")));
  // The second car set has not been loaded yet, so asking for one of its names both logs an error
  // and throws.
  EXPECT_THROW(ManualCache::Instance->SyncGet("PackBigCar2"), AssetError);
  EXPECT_EQ(log.TakeErrors("resKey:things/Set2 还未被缓存!"), 1);
  EXPECT_EQ(ManualCache::Instance->SyncGet("Car1_0"), nullptr);
}

TEST_F(ResourcesTest, TheOldCarSetGoesAfterTheCallbackLessWhatTheNewOneShares) {
  ManualCache& sets = *ManualCache::Instance;
  // The main scene starts with this set loaded, so the callback runs before the call returns.
  sets.LoadCarRes(0, owner, [&] { answers.push_back(0); });
  EXPECT_THAT(answers, ElementsAre(0));
  // While the callback runs, old and new set must both be there, so that cars can change over
  // without a moment in which neither is loaded. The old one goes only afterwards.
  sets.LoadCarRes(1, owner, [&] { answers.push_back(Cache().IsLoaded("things/Set1") && sets.SyncGet("PackMidCar2")); });
  Drive().Frames(1);
  EXPECT_THAT(answers, ElementsAre(0, 1));
  EXPECT_FALSE(Cache().IsLoaded("things/Set1"));
  EXPECT_TRUE(sets.SyncGetMat("Car2_0"));
}

TEST_F(ResourcesTest, OfTwoOverlappingSwapsTheLastAskedForStays) {
  ManualCache::Instance->LoadCarRes(1, owner, [] {});
  // This asks for the first set again before the second has arrived. The later request decides, so
  // the second set must not stay behind.
  ManualCache::Instance->LoadCarRes(0, owner, [] {});
  Drive().Frames(1);
  EXPECT_TRUE(Cache().IsLoaded("things/Set1"));
  EXPECT_FALSE(Cache().IsLoaded("things/Set2"));
}

TEST_F(ResourcesTest, AScenesSetIsReleasedOnItsOwn) {
  ManualCache& sets = *ManualCache::Instance;
  sets.LoadMainSceneTemplate("Dialog", owner, [](const Ref<Template>&) {});
  sets.LoadBuildSceneBuildUpSprite("ui/icons/city", owner, [](const Ref<Sprite>&) {});
  Drive().Frames(1);
  // Each scene's assets form a set of their own: dropping the icon must leave what the main scene
  // asked for.
  sets.ReleaseBuildSceneRes();
  EXPECT_FALSE(Cache().IsLoaded("ui/icons/city"));
  EXPECT_TRUE(Cache().IsLoaded("things/Set2"));
  sets.ReleaseMainSceneRes();
  EXPECT_FALSE(Cache().IsLoaded("things/Set2"));
}

TEST_F(ResourcesTest, LevelsBeyondTheLastFileComeRoundWithoutTheFirst) {
  // Beyond 1200 the files from 2 to 1200 repeat, a round of 1199. Level 2400 is 2398 past level 2,
  // exactly two rounds, and so gets file 2 again.
  const std::pair<int, int> kFiles[] = {{1, 1},       {1200, 1200}, {1201, 2},    {2398, 1199},
                                        {2399, 1200}, {2400, 2},    {3598, 1200}, {3599, 2}};
  for (const auto& [level, file] : kFiles) EXPECT_EQ(DontDestroy::CalculateLoadedLevel(level), file) << level;
}

TEST_F(ResourcesTest, TheMainSceneKeepsFourLevelRecordsAndNamesABadFile) {
  SceneRoot& root = *SceneRoot::Current();
  for (int number = 2; number <= 6; ++number) WriteLevel(number, number * 10);
  const auto second = root.GetLevelData(2);
  EXPECT_EQ(second->LeftDownRoadList[1], Vec3(1, 0, 2.5f));
  for (const int level : {3, 4, 5}) root.GetLevelData(level);
  // Level 1201 comes round to file 2 and must share its record. This use does not renew the
  // record: loading level 6 next still pushes it out as the oldest of four.
  EXPECT_EQ(root.GetLevelData(1201), second);
  root.GetLevelData(6);
  EXPECT_NE(root.GetLevelData(2), second);
  // A record pushed out stays readable for whoever still holds it.
  EXPECT_EQ(second->walk, 20);

  for (const char* text : {"", "[]", "{}", R"({"walk": "many"})"}) {
    WriteAsset("levels/lv_9.json", text);
    EXPECT_THAT([&] { root.GetLevelData(9); }, ThrowsMessage<AssetError>(HasSubstr("levels/lv_9"))) << text;
  }
}

TEST_F(ResourcesTest, ACameraTableMapsMainLevelsOnlyAndSurvivesSaving) {
  // The key 101 occurs twice and the fourth value has no key. The later of two equal keys wins,
  // and the spare value is ignored.
  WriteAsset("a.json", R"({"_keys": [101, 1300, 101], "_values": [{"y": 1}, {"y": 2}, {"y": 3}, {"y": 4}]})");
  WriteAsset("b.json", CameraParamsSO::Load("a").ToJson());
  const CameraParamsSO table = CameraParamsSO::Load("b");
  // As a main level, 1300 comes round to file 101 and finds the value 3. As a challenge it is
  // looked up unchanged and finds 2.
  EXPECT_EQ(table.Get(1300, CameraParamsSO::kMain).y, 3);
  EXPECT_EQ(table.Get(1300, CameraParamsSO::kChallenge).y, 2);
  EXPECT_THAT([&] { table.Get(7, CameraParamsSO::kChallenge); },
              ThrowsMessage<AssetError>(HasSubstr("b: [type == 1]")));
  EXPECT_ANY_THROW(table.Get(101, 2));
  EXPECT_EQ(log.TakeErrors("type:2"), 1);
}

}  // namespace
}  // namespace Quarvel
