/*
 * Drives the challenge list through its screens and checks tile states, scrolling, entry prices,
 * replays and refusals. The tests prepare the prefs or files, open the list, tap tiles, and then
 * read texts, scene, coins and saved states. Among those states 0 means not entered, -1 entered
 * without a win, and 1 to 3 the medals won. A challenge that cannot start must leave the coins and
 * the saves as they were.
 */
#include <nlohmann/json.hpp>

#include "ChallengeTest.h"
#include "challenge/list/ChallengeItem.h"
#include "challenge/list/TZSScrollView.h"
#include "engine/assets/Assets.h"
#include "play/Lot.h"

namespace Quarvel {
namespace {

class ChallengeListTest : public ChallengeTest {
 protected:
  /// The texts and lit medals that a tile shows, in drawing order.
  static std::string Tile(int id) {
    std::string shown;
    NodeAt(fmt::format("ChallengePanel/Challenge{}", id)).Visit([&](Node& node) {
      // A hidden node adds nothing, so the buttons that belong to other states stay out of the
      // string.
      if (!node.Active()) return false;
      if (const Text* text = node.Get<Text>(); text && !text->text.empty()) shown += text->text + " ";
      if (node.name.starts_with("Lit")) shown += "● ";
      if (node.name.starts_with("Unlit")) shown += "○ ";
      return true;
    });
    return shown;
  }

  void ScrollTo(float position) {
    // 1 is the top of the list and 0 its bottom. The frame lets the tiles be filled for the new
    // position.
    NodeAt("ChallengePanel/List").Require<ScrollView>().SetNormalizedPosition(position);
    Drive().Frames(1);
  }
};

TEST_F(ChallengeListTest, TilesShowTheirStatesHoweverOftenTheyAreReused) {
  SetPref("LevelSign", 20);
  StartGame();
  // The medals add up to 1 + 2 + 3 = 6; the -1 of challenge 2 adds none.
  for (const auto& [id, state] : {std::pair{2, -1}, {3, 1}, {4, 2}, {5, 3}})
    Save().SetChallengeLevelStateById(id, state);
  OpenList();
  EXPECT_EQ(TextAt("ChallengePanel/Medals"), "6");
  EXPECT_TRUE(HasText("通关主线20关解锁"));

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(Tile(1), "100 1 ");
    EXPECT_EQ(Tile(2), "再挑战 2 ");
    EXPECT_EQ(Tile(3), "● ○ ○ 已过关 重玩 3 ");
    EXPECT_EQ(Tile(4), "● ● ○ 已过关 重玩 4 ");
    EXPECT_EQ(Tile(5), "● ● ● 完美过关 重玩 5 ");
    EXPECT_EQ(Tile(7), "未解锁 ") << "a group opens only above its level";
    // Going by the middle to the bottom makes the tiles serve other challenges, so leftovers of an
    // earlier state would show in the next round.
    for (const float position : {0.5f, 0.0f}) ScrollTo(position);
    EXPECT_EQ(Tile(120), "未解锁 ");
    ScrollTo(1);
  }
  // The bound does not grow with the number of rounds, so tiles have to be reused instead of
  // created anew with each scroll.
  EXPECT_LE(NodeAt("ChallengePanel").GetAllBelow<ChallengeItem>().size(), 4 * 6 + TZSScrollView::m_SubPoolSize + 1);
}

TEST_F(ChallengeListTest, OpensAtTheLastChallengeAndPausesTheLevel) {
  SetPref("LevelSign", 600);
  SetPref("ChallengeLastLevelSign", 64);
  StartGame();
  OpenList();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Shows("HomePanel"));
  // Challenge 64 was the last one entered, yet the cell at the list's top edge is the one that
  // holds tile 61: the list lines up whole cells.
  EXPECT_NEAR(NodeAt("Challenge61").GetAbove<Hrd::ICellScript<TZSCellData>>()->GetNode().WorldRect().max.y,
              NodeAt("ChallengePanel/List").WorldRect().max.y, 0.1);

  Press("ChallengePanel/closeBtn");
  EXPECT_FALSE(Shows("ChallengePanel"));
  EXPECT_EQ(Time::Scale(), 1);
  // The start screen underneath still keeps the display away, until it is tapped.
  EXPECT_FALSE(Shows("HomePanel"));
  WaitUntil([] { return NodeAt("StartBtn").Require<Button>().interactable; });
  Press("StartBtn");
  EXPECT_TRUE(Shows("HomePanel"));
}

TEST_F(ChallengeListTest, EntryTakesItsPriceOnceOrOffersCoins) {
  // One coin short of the price, so the tap must offer coins and store nothing.
  SetPref("CoinSign", kPrice - 1);
  StartGame();
  OpenList();
  TapTile(2, "unlockBtn");
  WaitForScreen("AddCoinPanel");
  EXPECT_EQ(State(2), 0);
  EXPECT_FALSE(Save().GetSaveTemp());
  Press("Btn_Video");
  FinishVideo();
  WaitUntil([] { return !Shows("AddCoinPanel"); });
  // The price is 100, so these are the 99 coins plus 1000 from the video.
  EXPECT_EQ(TextAt("ChallengePanel/Coins"), "1099");

  // Exactly one price. If the second tap tried to buy as well, it would find no coins left and
  // open AddCoinPanel.
  Save().SetCoin(kPrice);
  const Vec2 button = PointOf("Challenge2/unlockBtn");
  Drive().Tap(button);
  Drive().Tap(button);
  WaitForScreen("ChallengeMainPanel");
  EXPECT_FALSE(Shows("AddCoinPanel"));
  EXPECT_EQ(Pref("CoinSign"), 0);
  EXPECT_EQ(Pref("ChallengeLastLevelSign"), 2);
  EXPECT_EQ(State(2), -1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Lot::Current()->LevelRoot().name, "Level2");
}

TEST_F(ChallengeListTest, FreeCoinsForATileLeaveTheLevelHeldBehindTheList) {
  SetPref("CoinSign", kPrice - 1);
  SetPref("BuildGuideSign", 2);
  SetPref("LevelGiftGot", 16);
  StartGame();
  Wait(2);
  Press("StartBtn");
  Wait(1);
  Press("challengeBtn");
  WaitForScreen("ChallengePanel");
  Wait(UIExtend::kPopInSeconds);
  TapTile(1, "unlockBtn");
  WaitForScreen("AddCoinPanel");
  Press("Btn_Video");
  FinishVideo();
  WaitUntil([] { return !Shows("AddCoinPanel"); });
  // This is game time, which must not move at all behind the list while the driver waits two
  // seconds.
  const double held = Time::Now();
  Wait(2);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Time::Now(), held) << "the cars, the pedestrians and the clock stand";
  EXPECT_FALSE(Shows("HomePanel"));
  EXPECT_EQ(TextAt("ChallengePanel/Coins"), "1099");

  Press("ChallengePanel/closeBtn");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(CanPress("challengeBtn"));
}

TEST_F(ChallengeListTest, AReplayCostsAWholeVideoAndKeepsTheMedals) {
  StartGame();
  Save().SetChallengeLevelStateById(1, 2);
  OpenList();
  TapTile(1, "successBtn");
  // Closed early, the video buys nothing, and the main scene stays.
  CloseVideo();
  Wait(2);
  EXPECT_EQ(Scene(), "Main");

  TapTile(1, "successBtn");
  FinishVideo();
  WaitForScene("Challenge");
  // A first entry stores -1; a replay must not overwrite the 2 medals with it.
  EXPECT_EQ(State(1), 2);
  EXPECT_EQ(Save().GetCoin(), kCoins);
}

TEST_F(ChallengeListTest, AnUnknownTypeIsRefusedBeforeAnythingIsSpentOrStored) {
  WriteAsset("ChallengeData/NewChallengeData.json", R"([{"level": 1, "id": 1, "type": 7, "coin": 100}])");
  StartGame();
  OpenList();
  TapTile(1, "unlockBtn");
  Wait(1);
  EXPECT_EQ(log.TakeErrors("还未支持的 type:7"), 1);
  EXPECT_EQ(Save().GetCoin(), kCoins);
  EXPECT_EQ(State(1), 0);
  EXPECT_FALSE(Save().GetSaveTemp());
  EXPECT_TRUE(CanPress("ChallengePanel/closeBtn"));
}

TEST_F(ChallengeListTest, AChallengeThatCannotStartTakesNothingAndSaysSo) {
  // The shipped files, each read once the game runs and before it is overwritten.
  std::map<std::string, nlohmann::json> read;
  const auto shipped = [&read](const std::string& path) {
    // Parsed once and returned as a copy, so a case can spoil its own without touching what later
    // cases start from.
    if (!read.contains(path)) read[path] = nlohmann::json::parse(Assets::LoadText(path).value());
    return read[path];
  };
  const auto puzzle = [&shipped](int car, int code) {
    // Returns a maker of the content instead of the content, because the cases are listed before a
    // game has started.
    return [&shipped, car, code] {
      nlohmann::json file = shipped("challenge_levels/lv_5.json");
      file["carLst"][car]["valueFromTMX"] = code;
      return file.dump();
    };
  };
  const auto cameraless = [&shipped](int id) {
    return [&shipped, id] {
      nlohmann::json table = shipped("cameras/challenge.json");
      nlohmann::json& keys = table["_keys"];
      const auto key = std::find(keys.begin(), keys.end(), id);
      // Keys and values are parallel arrays. The value goes first, while the key's iterator still
      // gives the index. The id must be in the table.
      table["_values"].erase(table["_values"].begin() + (key - keys.begin()));
      keys.erase(key);
      return table.dump();
    };
  };
  const struct {
    const char* what;
    int id;
    std::function<std::string()> content;
    /// The error names the file and this.
    const char* reason;
    /// Entered before, so that the tile offers a replay for a video.
    bool entered = false;
    /// The file that is spoilt; by default the challenge's own.
    const char* file = nullptr;
  } kCases[] = {
      {"a puzzle with a car of an unknown code", 5, puzzle(1, 99), "====>没有对到 valueFromTMX:99"},
      {"a puzzle with no ambulance", 5, puzzle(0, 66), "a puzzle needs exactly one ambulance"},
      {"a lot cut short", 1, [] { return std::string("{"); }, "[json.exception.parse_error"},
      {"a puzzle replayed for a video", 5, puzzle(0, 66), "a puzzle needs exactly one ambulance", true},
      // Its scene finds no camera for it. A puzzle has a fixed camera, and no entry in the table.
      {"a lot that the camera table lacks", 3, cameraless(3), "[type == 1]===>当前关卡还未手机相机参数! 缺少 3", false,
       "cameras/challenge"},
  };
  for (const auto& broken : kCases) {
    SCOPED_TRACE(broken.what);
    SetPref("CoinSign", kCoins);
    SetPref("Pref_Challenge", "");
    StartGame();
    const std::string path = broken.file ? broken.file : fmt::format("challenge_levels/lv_{}", broken.id);
    // Written once the game runs, because the content may be made from the shipped file.
    WriteAsset(path + ".json", broken.content());
    // With -1 the tile shows failBtn, which offers a replay for a video, instead of the priced
    // unlockBtn.
    if (broken.entered) Save().SetChallengeLevelStateById(broken.id, -1);
    OpenList();
    TapTile(broken.id, broken.entered ? "failBtn" : "unlockBtn");
    // The refusal must be there within two frames, and without a video. The longer wait below then
    // shows that nothing starts late.
    Drive().Frames(2);
    EXPECT_TRUE(HasText("无法开始"));
    EXPECT_FALSE(VideoPlaying());
    Wait(3);
    EXPECT_EQ(log.TakeErrors(fmt::format("{}: {}", path, broken.reason)), 1);
    EXPECT_EQ(Scene(), "Main");
    EXPECT_TRUE(CanPress("ChallengePanel/closeBtn"));
    EXPECT_EQ(Save().GetCoin(), kCoins);
    EXPECT_EQ(State(broken.id), broken.entered ? -1 : 0);
    EXPECT_FALSE(Save().GetSaveTemp());
    EXPECT_FALSE(HasPref("ChallengeLastLevelSign"));
    Stop();
  }
}

}  // namespace
}  // namespace Quarvel
