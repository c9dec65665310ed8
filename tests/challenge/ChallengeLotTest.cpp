/*
 * Plays challenge lots that are drawn as text pictures, going through the list, dialogs and
 * videos, and checks medals, limits, revives, items and the camera. Enter writes the lot with a
 * matching camera table, starts the game and collects the cars from left to right; Swipe and Bump
 * then move them by that index. Tests that enter more than once call Stop in between. Medals
 * depend on the steps or seconds used, so the cases count their moves closely against the limits.
 */
#include <nlohmann/json.hpp>

#include "ChallengeTest.h"
#include "challenge/CurrentChallenge.h"
#include "challenge/lot/ChallengeMainPanel.h"
#include "engine/render/Camera.h"
#include "levels/CameraFit.h"
#include "levels/Picture.h"
#include "play/CameraAdapter.h"
#include "play/Car.h"
#include "play/Lot.h"
#include "play/Scenery.h"
#include "screens/reward/MultiplierWheel.h"

namespace Quarvel {
namespace {

using Levels::ChallengeLimits;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// A can bump into B for ever, and each can leave on its own side.
constexpr std::string_view kPair = R"(
  ............
  .AAA....BBB.
  .AAA....BBB.
  ............
  ............
  ............
)";

/// Whenever A drives right it hits the pedestrian. B can bump into the wall for ever.
constexpr std::string_view kCrossing = R"(
  ............
  .AAA..1.....
  .AAA..1.....
  ............
  ............
  |...BBB.....
  |...BBB.....
  ............
)";

/// When all three drive right, B must let C pass, and A queues behind B.
constexpr std::string_view kQueue = R"(
  ............
  ........CCC.
  ........CCC.
  ............
  ............
  ..AAAABBBB..
  ..AAAABBBB..
  ............
)";

/// One car, which leaves some frames after it is swiped to the right.
constexpr std::string_view kLone = R"(
  ............
  ....AAA.....
  ....AAA.....
  ............
)";

/// The cars, from left to right.
constexpr int kA = 0, kB = 1, kC = 2;
constexpr Vec2 kLeftwards{-80, 0}, kRightwards{80, 0};

class ChallengeLotTest : public ChallengeTest {
 protected:
  /// Enters challenge 1, which is this lot.
  void Enter(std::string_view picture, ChallengeLimits limits) {
    WriteLot(picture, limits);
    StartGame();
    OpenList();
    EnterFromList();
  }

  // The same layout yields the level file and the camera's position, so the two fit each other.
  // The table then holds challenge 1 alone; a test that needs another one overwrites it
  // afterwards.
  void WriteLot(std::string_view picture, ChallengeLimits limits) {
    const Levels::Layout layout = Levels::ParsePicture(picture);
    const Vec3 camera = Levels::CameraPosition(layout, Levels::LotKind::kChallenge);
    WriteAsset("challenge_levels/lv_1.json", Levels::LevelRecord(layout, 1, {.challenge = limits}).dump());
    WriteAsset("cameras/challenge.json", Levels::CameraTableRecord({{1, camera}}).dump());
  }

  void EnterFromList() {
    TapTile(1, "unlockBtn");
    WaitForScreen("ChallengeMainPanel");
    Wait(1.2);
    // A test may enter several times, and the cars of the previous lot must not stay in the list.
    m_cars.clear();
    for (Car* car : Lot::Current()->Cars()) m_cars.emplace_back(car);
    // Sorting by x makes kA, kB and kC valid indexes. In kQueue the cars are centred on columns
    // 3.5, 7.5 and 9, so the upper car C comes last.
    std::ranges::sort(m_cars, {}, [](const Handle<Car>& car) { return car->Position().x; });
  }

  void Swipe(int car, Vec2 way) {
    const Vec2 from = View::Flipped(Camera::Main()->WorldToScreen(m_cars.at(car)->Position()));
    Drive().Drag(from, from + way);
  }

  void Bump(int car, Vec2 way, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Swipe(car, way);
      Wait(1.5);
    }
  }

  void ClearPair() {
    // Two steps in all. Each car leaves by its own side, so neither has to wait for the other.
    Swipe(kB, kRightwards);
    Swipe(kA, kLeftwards);
    WaitForDialog("ChallengeWinPanel");
  }

  /// Its texts are in view once it has popped in.
  void WaitForDialog(std::string_view screen, Place place = Place::current()) {
    WaitForScreen(screen, place);
    Wait(UIExtend::kPopInSeconds);
  }

  void WatchVideo(std::string_view button) {
    Press(button);
    FinishVideo();
  }

  std::vector<Handle<Car>> m_cars;
};

TEST_F(ChallengeLotTest, AWinLeadsBackToTheListAndThenToTheInterruptedLevel) {
  WriteLot(kPair, {.kind = ChallengeLimits::kSteps, .limit = 6, .twoMedals = 4, .threeMedals = 2});
  SetPref("winningStreakSign", 5);
  SetPref("BuildGuideSign", 2);
  SetPref("LevelGiftGot", 16);
  StartGame();
  Wait(2);
  Press("StartBtn");
  // One car is taken from the main level first, so that the return can show the level as it was
  // left and not a fresh one.
  const int cars = Lot::Current()->CarsLeft();
  Lot::Current()->RemoveCar(true);
  WaitUntil([cars] { return Lot::Current()->CarsLeft() < cars; });
  Press("challengeBtn");
  WaitForDialog("ChallengePanel");
  EnterFromList();
  ClearPair();
  Press("startBtn");

  WaitForDialog("ChallengePanel");
  // The two swipes of ClearPair are within threeMedals, which makes the win a perfect one.
  EXPECT_TRUE(HasText("完美过关"));
  EXPECT_EQ(TextAt("ChallengePanel/Coins"), std::to_string(kCoins - kPrice + kPrize));
  Press("ChallengePanel/closeBtn");
  EXPECT_TRUE(HasText("关卡 16"));
  EXPECT_EQ(Lot::Current()->CarsLeft(), cars - 1);
  EXPECT_EQ(Save().GetWinningStreak(), 5);
  Restart();
  EXPECT_EQ(State(1), 3);
}

TEST_F(ChallengeLotTest, AWonChallengeKeepsItsPrizeWhenTheGameIsClosedOnItsResults) {
  // Three ways to leave the results: closing the game at once, taking the prize, or raising it
  // with a video. The stored sum must be right in each.
  for (const char* way : {"untouched", "startBtn", "seeAdBtn"}) {
    SCOPED_TRACE(way);
    SetPref("Pref_Challenge", "");
    SetPref("CoinSign", kCoins);
    Enter(kPair, {.kind = ChallengeLimits::kSteps, .limit = 6, .twoMedals = 4, .threeMedals = 2});
    ClearPair();
    // The label still lacks the prize, while the untouched case shows below that it is already
    // stored.
    EXPECT_EQ(TextAt("CoinForEffectPanel/CoinPanel/Nums"), std::to_string(kCoins - kPrice)) << "before they fly";
    int video = 0;
    if (way == std::string_view("startBtn")) {
      Press(way);
      Wait(0.5);
    } else if (way == std::string_view("seeAdBtn")) {
      Press(way);
      FinishVideo();
      // Amount is the whole sum with the prize in it; only the rest is owed to the video.
      video = NodeAt("Offer").Require<MultiplierWheel>().Amount() - kPrize;
      EXPECT_TRUE(HasText(fmt::format("恭喜获得{}金币", kPrize + video)));
    }
    Restart();
    EXPECT_EQ(State(1), 3);
    EXPECT_EQ(Pref("CoinSign"), kCoins - kPrice + kPrize + video);
    Stop();
  }
}

TEST_F(ChallengeLotTest, FewerStepsEarnMoreMedals) {
  // ClearPair adds two steps to the wasted ones, which makes 6, 5, 4 and 3 in all. Both thresholds
  // include their own number, so 5 still earns two medals and 3 earns three, while 6 uses up the
  // limit and still wins.
  for (const auto& [wasted, medals] : {std::pair{4, 1}, {3, 2}, {2, 2}, {1, 3}}) {
    SCOPED_TRACE(wasted);
    SetPref("Pref_Challenge", "");
    SetPref("MedalSign", 0);
    Enter(kPair, {.kind = ChallengeLimits::kSteps, .limit = 6, .twoMedals = 5, .threeMedals = 3});
    EXPECT_TRUE(HasText("挑战:1") && HasText("步数:6") && !HasText("时间") && !CanPress("AddTimeBtn"));
    Bump(kA, kRightwards, wasted);
    ClearPair();
    EXPECT_EQ(State(1), medals);
    EXPECT_EQ(Pref("MedalSign"), medals);
    EXPECT_TRUE(HasText(medals == 3 ? "完美过关!" : "挑战成功!"));
    EXPECT_FALSE(Shows("ChallengeFailPanel")) << "the last step may win";
    Stop();
  }
}

TEST_F(ChallengeLotTest, TheClockStartsWithTheFirstMoveAndDecidesTheMedals) {
  // Two seconds more than the player took would cost a medal.
  Enter(kPair, {.kind = ChallengeLimits::kTime, .limit = 600, .twoMedals = 13, .threeMedals = 10});
  Wait(60);
  EXPECT_TRUE(HasText("时间:10:00") && !HasText("步数") && !CanPress("AddWalkBtn"));
  EXPECT_EQ(World::Instance().Root().Find("nowJumpCoin"), nullptr) << "the street coin belongs to the main lot";
  // A bumps into B, which starts the clock while both cars stay in the lot.
  Swipe(kA, kRightwards);
  // 600 - 589 = 11 seconds used: past the 10 for three medals, within the 13 for two.
  WaitUntil([] { return HasText("时间:09:49"); });
  Swipe(kB, kRightwards);
  Swipe(kA, kLeftwards);
  WaitUntil([] { return Lot::Current()->IsWon(); });
  const std::string clock = TextAt("ChallengeMainPanel/timePar");
  WaitForDialog("ChallengeWinPanel");
  // Were the clock still running, these seconds would carry it past 13 and cost a medal.
  Wait(5);
  EXPECT_EQ(TextAt("ChallengeMainPanel/timePar"), clock) << "the clock stops once the lot is clear";
  EXPECT_EQ(State(1), 2) << "11 seconds";
  EXPECT_EQ(ChallengeMainPanel::Instance->CheckMedal(), 2) << "and so the medals that the results show";
  EXPECT_THAT(reports, Contains(AllOf(HasSubstr("start_level"), HasSubstr(R"("gameplay_id":2)"))).Times(1));
  EXPECT_THAT(reports, Contains(AllOf(HasSubstr("pass_level"), HasSubstr(R"("gameplay_id":2)"))).Times(1));
}

TEST_F(ChallengeLotTest, RunningOutOfStepsOffersMoreForAVideo) {
  Enter(kPair, {.kind = ChallengeLimits::kSteps, .limit = 1, .twoMedals = 2, .threeMedals = 1});
  Swipe(kA, kRightwards);
  Swipe(kB, kRightwards);
  WaitForDialog("ChallengeFailPanel");
  Wait(1);
  EXPECT_EQ(Lot::Current()->GetAllInParkCar(), 2) << "no move without a step";
  EXPECT_TRUE(HasText("在限定步数内完成关卡") && HasText("步数+10") && !Shows("ChallengeMainPanel"));
  Press("seeAdBtn");
  // A video closed early must leave the dialog open, since its button is pressed again below.
  CloseVideo();
  Wait(1);

  WatchVideo("seeAdBtn");
  EXPECT_TRUE(HasText("步数:10"));
  ClearPair();
  // 1 + 2 = 3 steps are more than the 2 allowed for two medals. A count restarted by the revive
  // would come to 2 and earn two.
  EXPECT_EQ(State(1), 1) << "the steps before the revive count";
}

TEST_F(ChallengeLotTest, ALastStepThatQueuesBehindAnotherCarStillWins) {
  Enter(kQueue, {.kind = ChallengeLimits::kSteps, .limit = 3});
  for (const int car : {kC, kB, kA}) Swipe(car, kRightwards);
  // Makes sure that the case arises: A is still in its bay behind B when no step is left, and the
  // lot must not be lost for that.
  WaitUntil([this] { return m_cars[kA]->crowed && m_cars[kA]->parkState == CarParkState::InPark; }, 1);
  WaitForDialog("ChallengeWinPanel");
  EXPECT_EQ(TimesPlayed("fx_Fail"), 0);
}

TEST_F(ChallengeLotTest, RunningOutOfTimeHoldsTheLotUntilTheRevive) {
  Enter(kPair, {.kind = ChallengeLimits::kTime, .limit = 3});
  Swipe(kA, kRightwards);
  WaitForDialog("ChallengeFailPanel");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(HasText("在限定时间内完成关卡") && HasText("时间+60秒"));
  WatchVideo("seeAdBtn");
  EXPECT_TRUE(HasText("时间:01:00"));
  // The 60 seconds of the revive must run in full before the next loss.
  EXPECT_NEAR(WaitUntil([] { return Shows("ChallengeFailPanel"); }, 70), 60, 1.1);
}

TEST_F(ChallengeLotTest, ALotThatWasGivenUpIsNeitherWonNorLostUnderTheCover) {
  Enter(kPair, {.kind = ChallengeLimits::kTime, .limit = 60});
  Swipe(kB, kRightwards);
  WaitUntil([] { return Lot::Current()->GetAllInParkCar() == 1; });
  Press("BackBtn");
  // Under the cover the last parked car goes, and both are counted off.
  Lot::Current()->RemoveCar(true);
  // The car that drove out and the removed one are both counted off, which brings the pair to
  // zero. In a lot still being played that would be a win.
  Lot::Current()->DecreaseAndCheckCarNums();
  Lot::Current()->DecreaseAndCheckCarNums();
  WaitForScene("Main");
  EXPECT_EQ(State(1), -1);
  Stop();

  SetPref("Pref_Challenge", "");
  Enter(kPair, {.kind = ChallengeLimits::kTime, .limit = 3});
  Swipe(kA, kRightwards);
  WaitUntil([] { return HasText("时间:00:01"); });
  Wait(0.7);
  Press("BackBtn");
  EXPECT_LT(WaitForScene("Main"), 1);
  EXPECT_EQ(TimesPlayed("fx_Fail"), 0);
}

TEST_F(ChallengeLotTest, ALastStepThatHitsAPedestrianIsOneLoss) {
  Enter(kCrossing, {.kind = ChallengeLimits::kSteps, .limit = 1});
  // One swipe both uses up the limit and hits the pedestrian. Only the pedestrian's FailPanel may
  // come of it.
  Swipe(kA, kRightwards);
  WaitForScreen("FailPanel");
  Wait(2);
  EXPECT_FALSE(Shows("ChallengeFailPanel"));
  WatchVideo("aliveBtn");
  Wait(2);
  EXPECT_TRUE(HasText("步数:4"));
  EXPECT_FALSE(Shows("ChallengeFailPanel"));

  Swipe(kA, kRightwards);
  Press("nextBtn");
  WaitForScene("Main");
  EXPECT_EQ(State(1), -1);
}

TEST_F(ChallengeLotTest, ATimedLotIsNotLostByTheStepsOfARevive) {
  Enter(kCrossing, {.kind = ChallengeLimits::kTime, .limit = 2});
  Swipe(kA, kRightwards);
  WaitForScreen("FailPanel");
  EXPECT_FALSE(Shows("ChallengeFailPanel")) << "the time ran out during the somersault";
  WatchVideo("aliveBtn");
  WaitUntil([] { return HasText("时间:00:19"); });
  // Six bumps are more than the 4 steps that this revive gives in the test above, and they take 9
  // of the 19 seconds, so a loss at this point could only come from the steps.
  Bump(kB, kLeftwards, 6);
  EXPECT_FALSE(Shows("ChallengeFailPanel"));
  // Then the time does run out, and the dialog must name time as the reason.
  WaitForDialog("ChallengeFailPanel");
  EXPECT_TRUE(HasText("在限定时间内完成关卡"));
}

TEST_F(ChallengeLotTest, ItemsHoldTheLimitAndGrantTheCataloguesAmounts) {
  Enter(kPair, {.kind = ChallengeLimits::kTime, .limit = 20});
  Swipe(kA, kRightwards);
  WaitUntil([] { return HasText("时间:00:18"); });
  Press("AddTimeBtn");
  // Longer than the 18 seconds left. The 48 below are those 18 plus 30 from the item, so the clock
  // stood still meanwhile.
  Wait(30);
  WatchVideo("getBtn");
  EXPECT_TRUE(HasText("时间:00:48"));
  Stop();

  // An item that is opened after the last step comes before the loss.
  SetPref("Pref_Challenge", "");
  Enter(kPair, {.kind = ChallengeLimits::kSteps, .limit = 1, .threeMedals = 1});
  Swipe(kA, kRightwards);
  Press("AddWalkBtn");
  // The last step is spent and both cars are still there, yet the open item must hold the loss
  // back.
  Wait(3);
  WatchVideo("getBtn");
  Wait(1);
  EXPECT_TRUE(HasText("步数:6") && !Shows("ChallengeFailPanel"));
  for (int car = 0; car < 2; ++car) {
    Press("RemoveCarBtn");
    WatchVideo("getBtn");
  }
  WaitForDialog("ChallengeWinPanel");
  EXPECT_EQ(State(1), 3) << "a removed car takes no step";
}

// An item is taken in the frames round the moment that the last car leaves its bay, while the lot's dialogs hold only
// its clock: the offer, open or on its way, withdraws as the lot is won, and nothing is sold for the won lot.
TEST_F(ChallengeLotTest, AnItemTakenAsTheLotIsWonIsWithdrawnAndSellsNothing) {
  const ChallengeLimits limits{.kind = ChallengeLimits::kSteps, .limit = 6, .twoMedals = 3, .threeMedals = 1};
  Enter(kLone, limits);
  Swipe(kA, kRightwards);
  int won = 0;
  // Counts the frames from the swipe to the win once. The entries below use the same lot and the
  // same swipe, so the count serves them too.
  for (; !Lot::Current()->IsWon(); ++won) Drive().Frames(1);
  Stop();

  for (const auto& [button, dialog] :
       {std::pair{"AddWalkBtn", "ItemAddWalkPop"}, {"RemoveCarBtn", "ItemRemoveCarPop"}}) {
    // 0 takes the item right after the swipe, the others in the frames just before, at and after
    // the win.
    for (const int frame : {0, won - 2, won - 1, won, won + 1}) {
      SCOPED_TRACE(fmt::format("{} {}", button, frame));
      SetPref("Pref_Challenge", "");
      SetPref("CoinSign", kCoins);
      Enter(kLone, limits);
      // Looked up in advance, so that the tap lands there even when the button can no longer be
      // pressed.
      const Vec2 item = Driver::FindButton(button).value().rect.Center();
      Swipe(kA, kRightwards);
      Drive().Frames(frame);
      Drive().Tap(item);
      bool overTheWin = false;
      WaitUntil([&] {
        // Gathered over every poll, so a dialog that shows only for a moment over the won lot is
        // caught as well.
        overTheWin |= Lot::Current()->IsWon() && Shows(dialog);
        return Shows("ChallengeWinPanel");
      });
      EXPECT_FALSE(overTheWin);
      Wait(UIExtend::kPopInSeconds);
      EXPECT_FALSE(Shows(dialog));
      EXPECT_FALSE(Shows("ChallengeMainPanel")) << "the results alone";
      EXPECT_TRUE(HostCalls("WatchVideo").empty() && HostCalls("WatchForceVideo").empty());
      EXPECT_EQ(ChallengeMainPanel::Instance->GetNowWalk(), limits.limit - 1);
      EXPECT_EQ(State(1), 3);
      Stop();
    }
  }
}

TEST_F(ChallengeLotTest, AClosedItemVideoLeavesTheDialogToBeTriedAgainOrDeclined) {
  Enter(kPair, {.kind = ChallengeLimits::kSteps, .limit = 6});
  Press("AddWalkBtn");
  Press("getBtn");
  Wait(1.5);
  CloseVideo();
  Wait(1.5);
  EXPECT_FALSE(VideoPlaying());
  EXPECT_TRUE(HostCalls("WatchForceVideo").empty());
  EXPECT_TRUE(Shows("ItemAddWalkPop") && !Shows("ChallengeMainPanel"));
  // Refusing is not the end of it: a forced video plays, and the steps are granted after that too.
  Press("refuseBtn");
  FinishVideo();
  EXPECT_EQ(HostCalls("WatchForceVideo").size(), 1u);
  EXPECT_TRUE(HasText(fmt::format("步数:{}", 6 + CurrentChallenge().activeAddWalk)));
}

TEST_F(ChallengeLotTest, TheCameraComesAsNearOnATabletAsTheShapeAloneAllows) {
  for (const auto& [size, nearer] : {std::pair{glm::ivec2{720, 1280}, 10.0f}, {{1536, 2048}, 26.667f}}) {
    options.screenSize = size;
    Enter(kPair, {.kind = ChallengeLimits::kSteps, .limit = 6});
    const Vec3 center = Lot::Current()->GetScenery().Center().Position();
    const Vec3 table = SceneRoot::Current()->m_CameraParams.Get(1, CameraParamsSO::kChallenge);
    // The expected place lies on the line from the table's position towards the lot's centre,
    // nearer by the given distance.
    EXPECT_LT(glm::distance(Camera::Main()->GetNode().Position(), table - Normalized(table - center) * nearer), 0.01f)
        << size.x;
    Stop();
  }

  // The table's own positions are found with the fitting camera, which pays no heed to what the table says now.
  WriteLot(kPair, {.kind = ChallengeLimits::kSteps, .limit = 6});
  // Replaces the entry that WriteLot computed, so that a camera placed by the table is not
  // mistaken for a fitted one.
  WriteAsset("cameras/challenge.json", Levels::CameraTableRecord({{1, Vec3{0, 300, -200}}}).dump());
  StartGame();
  DontDestroy::Instance->m_CollectChallengeCameraParam = true;
  OpenList();
  EnterFromList();
  Wait(3);
  // Near the right edge, and a little beside it after the last shift.
  const float right = Camera::Main()->WorldToViewport(Lot::Current()->GetScenery().RightTop().Position()).x;
  // The viewport ends at 1 on the right, so the corner must lie close to that side and still be in
  // view.
  EXPECT_GT(right, CameraAdapter::kVPX - 0.03f);
  EXPECT_LT(right, 1.0f);
}

// The list lets no such challenge in (see ChallengeListTest); the scene leaves one that it is sent to all the same.
TEST_F(ChallengeLotTest, ABadFileIsNamedAndLeadsBackToTheMainScene) {
  StartGame();
  const std::pair<const char*, const char*> kFiles[] = {{"challenge_levels/lv_1", "{"},
                                                        {"challenge_levels/lv_1", "{}"},
                                                        {"cameras/challenge", R"({"_keys": [], "_values": []})"}};
  for (const auto& [file, content] : kFiles) {
    SCOPED_TRACE(content);
    // Restores both files first, so that only the one named by the case is bad.
    WriteLot(kPair, {.kind = ChallengeLimits::kSteps, .limit = 6});
    WriteAsset(fmt::format("{}.json", file), content);
    // Sets the challenge and changes the scene directly, past the check that the list makes.
    DontDestroy::Instance->SetChallengeLevel(1);
    SceneMgr::Instance->ToChallengeScene();
    WaitForScene("Challenge");
    WaitForScreen("ChallengeLoadingPanel");
    WaitForScene("Main");
    EXPECT_EQ(log.TakeErrors(file), 1);
  }
}

}  // namespace
}  // namespace Quarvel
