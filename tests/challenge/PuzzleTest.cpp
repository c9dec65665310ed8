/*
 * Plays the grid puzzle in the running game by gestures and buttons, from entering a level to the
 * results, the fail screen or the way back. Levels are written as small pictures, in which # is
 * the ambulance, a letter another car and a dot a free cell, with a limit of steps or of time.
 * Swipe returns when the car has come to rest, while Flick returns with the slide still running,
 * which the tests of mid-slide events need. Some of these also set the time scale to 0, so that a
 * slide stays unfinished while a whole video is watched.
 */
#include "PuzzleTest.h"

#include "challenge/CurrentChallenge.h"
#include "challenge/hrd/HrdInfoLayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace Quarvel {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The ambulance's row is clear, so one slide to the right wins at once. A can shuttle between
// columns 0 and 4 of the top row, spending a step each time without getting in the way.
constexpr std::string_view kOpen = R"(
  AA....
  ......
  ##....
  ......
  ......
  ......
)";

// Looks through all audio sources of the world, so it doesn't matter which node plays the siren.
bool SirenSounds() {
  return std::ranges::any_of(World::Instance().Root().GetAllBelow<AudioSource>(), [](const AudioSource* source) {
    return source->Playing() && source->clip == Assets::Load<AudioClip>("sounds/fx_Ambulance");
  });
}

TEST_F(PuzzleTest, ACarSlidesUntilItIsStoppedAndOnlyASlideCostsAStep) {
  Enter(kBlocked, Steps(20));
  // Each row starts from the board that the rows before it have left, and both counters run on.
  // Six of the nine moves slide, taking the steps from 20 to 14, while the bumps also count a push
  // against something already touched.
  const struct {
    int car;
    Vec2 way;
    Cell ends;
    int stepsLeft, bumps;
  } kMoves[] = {
      {kAmbulance, kLeftwards, {2, 0}, 20, 1},   // Against the border already.
      {kAmbulance, kUpwards, {2, 0}, 20, 1},     // Across its axis.
      {kAmbulance, kRightwards, {2, 1}, 19, 2},  // Up to A.
      {kAmbulance, kRightwards, {2, 1}, 19, 3},  // Against A already.
      {kA, kUpwards, {2, 3}, 18, 4},             // Up to the border.
      {kB, kRightwards, {0, 1}, 17, 5},          // A's new cells are taken...
      {kA, {-60, 60}, {5, 3}, 16, 6},            // A diagonal goes by the car's axis.
      {kB, kRightwards, {0, 4}, 15, 7},          // ...and its old ones are free.
      {kB, kLeftwards, {0, 0}, 14, 8},
  };
  for (const auto& move : kMoves) {
    SCOPED_TRACE(&move - kMoves);
    Swipe(move.car, move.way);
    Drive().Frames(3);
    EXPECT_EQ(CellOf(move.car), move.ends);
    EXPECT_EQ(TextAt("m_objPackStep"), fmt::format("步数:{}", move.stepsLeft));
    EXPECT_EQ(TimesPlayed("fx_ThrustCar"), move.bumps);
  }
  // The start is reported once for the whole attempt, not once for each slide.
  EXPECT_EQ(std::ranges::count(reports, R"(start_level{"level_id":5,"gameplay_id":2})"), 1);

  // Each move began during the last one's bump, and still everything comes to rest squarely.
  Wait(0.5);
  EXPECT_LT(glm::distance(NodeAt("Car3x1/shell").Position(), Vec3{24, 0, 33}), 0.001f);
  EXPECT_GT(NodeAt("Car3x1/shell").Up().y, 0.9999f);
  for (const Node* piece : NodeAt("wallParent").Children()) EXPECT_GT(piece->Up().y, 0.9999f);
}

TEST_F(PuzzleTest, NoCarAnswersWhileTheCameraFliesOrAnotherSlides) {
  StartGame();
  WriteAsset("challenge_levels/lv_5.json", FileOf(kOpen, Steps(20)).dump());
  Open(kId);
  Wait(0.8);
  // The camera is still 5 units from its final place at this moment, so the swipe must leave the
  // car where it was.
  Swipe(kA, kRightwards);
  EXPECT_EQ(CellOf(kA), (Cell{0, 0}));
  EXPECT_NEAR(glm::distance(Puzzle().GameCamera().Position(), Hrd::HrdGame::kFixedPos), 5, 0.01);
  EXPECT_FALSE(Puzzle().inTutorial);

  const double began = Time::Now();
  Flick(kA, kRightwards);
  Swipe(kAmbulance, kRightwards);
  // A needs 0.4 s for its four cells. The ambulance's swipe falls into that time and is refused;
  // had it been queued or accepted, its own slide would have made the total longer.
  EXPECT_NEAR(Time::Now() - began, 0.4, 0.07);
  EXPECT_EQ(CellOf(kAmbulance), (Cell{2, 0}));
}

TEST_F(PuzzleTest, TheLastStepWinsAndTheAmbulanceLeavesThroughTheGateWithLightAndSiren) {
  Enter(kOpen, Steps(1));
  const Mesh& light = NodeAt("Ambulance/Light").Require<Mesh>();
  const auto nextBlink = [&] { return WaitUntil([&, before = light.paint] { return light.paint != before; }); };
  // The first call only lines up with a change of colour. Without it the second would measure the
  // rest of an interval already begun, not the full 0.6 s.
  nextBlink();
  EXPECT_NEAR(nextBlink(), 0.6, 0.03);

  // Of the border's 6 + 6 + 4 corners + 6 + 6 pieces, only the right one of the ambulance's row is missing.
  std::vector<Vec3> gaps;
  const std::vector<Node*> pieces = NodeAt("wallParent").Children();
  // A gap is an inactive piece, still among the children, so the count stays 28. Its z of -1.5 is
  // the centre of row 2, the ambulance's row.
  for (const Node* piece : pieces) {
    if (!piece->ActiveSelf()) gaps.push_back(piece->LocalPosition());
  }
  EXPECT_EQ(pieces.size(), 28);
  EXPECT_THAT(gaps, testing::ElementsAre(Vec3{6.3f, 0, -1.5f}));

  Swipe(kAmbulance, kRightwards);
  Wait(0.5);
  EXPECT_TRUE(SirenSounds());
  // Pressed during the drive, when the offer must no longer open; the loop at the end checks that
  // it did not.
  Press("Btn_RemoveCar");
  EXPECT_EQ(AwaitResults(), 3);
  EXPECT_FALSE(SirenSounds());
  EXPECT_EQ(TimesPlayed("fx_HandrailUp"), 1);
  EXPECT_LT(glm::distance(NodeAt("Ambulance").Position(), Vec3{14.5f, 1, 72}), 0.01f);
  EXPECT_GT(NodeAt("Ambulance").Right().z, 0.999f);
  for (const char* screen : {"HrdInfoLayer", "HrdFailLayer2", "hrd_RemoveCar"}) EXPECT_FALSE(Shows(screen)) << screen;
}

TEST_F(PuzzleTest, BackBeforeTheWinStoresNothing) {
  Enter(kOpen, Steps(5));
  Swipe(kA, kRightwards);
  Press("Btn_Back");
  WaitForScene("Main");
  EXPECT_EQ(State(kId), 0);
}

TEST_F(PuzzleTest, TheWinningSlideKeepsTheWinAndNothingLeadsAwayUntilTheResults) {
  StartGame();
  WriteAsset(Hrd::HrdLevelInfo::PathOf(kId) + ".json", FileOf(kOpen, Steps(9)).dump());
  OpenList();
  TapTile(kId, "unlockBtn");
  WaitForScene("Hrd");
  Settle();
  Swipe(kA, kRightwards);
  Swipe(kA, kLeftwards);
  Swipe(kAmbulance, kRightwards);
  // Read straight after the slide, before any results screen: the medals are stored by the win
  // itself.
  EXPECT_EQ(State(kId), 2) << "three steps earn two medals, kept as the ambulance starts its drive";
  EXPECT_EQ(Save().GetMedalNums(), 2);
  // The presses are spread over about a second of the drive, and none may open a dialog or leave
  // the scene.
  for (const char* button : {"Btn_RemoveCar", "Btn_AddStep", "Btn_Back"}) {
    Press(button);
    Wait(0.3);
  }
  EXPECT_EQ(Scene(), "Hrd");
  EXPECT_TRUE(SirenSounds());
  for (const char* screen : {"hrd_RemoveCar", "hrd_AddStep", "ChallengeLoadingPanel"}) {
    EXPECT_FALSE(Shows(screen)) << screen;
  }

  EXPECT_EQ(AwaitResults(), 2);
  EXPECT_EQ(TextAt("HrdWinLayer2/Card/Title"), "挑战成功");
  EXPECT_EQ(Save().GetMedalNums(), 2) << "the results count no medal again";
  Press("直接领取");
  WaitForScreen("ChallengePanel");
  // 1000 - 100 for the unlock + 300 for the win = 1200.
  EXPECT_EQ(Save().GetCoin(), kCoins - kPrice + kPrize);

  // Better this time, and the game is closed during the drive.
  Enter(kId);
  // One step earns three medals. The total rises from 2 to 3, not to 5, since a better result
  // replaces the level's earlier one.
  Swipe(kAmbulance, kRightwards);
  Wait(1);
  Restart();
  // Entering again costs nothing, and each win pays its prize: 1000 - 100 + 2 * 300 = 1500, and
  // 1800 after the third win.
  EXPECT_EQ(State(kId), 3);
  EXPECT_EQ(Save().GetMedalNums(), 3);
  EXPECT_EQ(Save().GetCoin(), kCoins - kPrice + 2 * kPrize) << "the prize is kept with the medals";

  // And closed on the results, before a tap.
  Enter(kId);
  Swipe(kAmbulance, kRightwards);
  AwaitResults();
  Restart();
  EXPECT_EQ(Save().GetCoin(), kCoins - kPrice + 3 * kPrize);
}

TEST_F(PuzzleTest, StepsRunOutAndAVideoGivesMore) {
  Enter(kOpen, Steps(2));
  // Out and back spends both steps without a win, which brings up the fail screen.
  Swipe(kA, kRightwards);
  Swipe(kA, kLeftwards);
  Press("Btn_Video");
  CloseVideo();
  // A video closed early leaves the fail screen open for another try, and the fail sound isn't
  // played again.
  EXPECT_TRUE(HasText("在限定步数内完成关卡"));
  EXPECT_EQ(TimesPlayed("fx_Fail"), 1);

  Wait(1);  // The hub refuses a second video within a second.
  Press("Btn_Video");
  FinishVideo();
  // The old steps were used up, so the count shows exactly what the video has added.
  EXPECT_EQ(TextAt("m_objPackStep"), fmt::format("步数:{}", CurrentChallenge().failAddWalk));
  Swipe(kAmbulance, kRightwards);
  EXPECT_EQ(AwaitResults(), 3) << "added steps count in the player's favour";
}

TEST_F(PuzzleTest, TimeRunsFromTheFirstSlideAndCanBeRevivedOrGivenUp) {
  Enter(kOpen, Timed(3));
  // A is already at the left border, so this is no slide, and ten seconds later the clock still
  // shows its full three.
  Swipe(kA, kLeftwards);
  Wait(10);
  EXPECT_EQ(TextAt("m_objPackTime"), "时间 00:03");
  Flick(kA, kRightwards);
  // The fail screen comes one second after the limit: 3 + 1 = 4 s from the first slide. The same
  // extra second appears below as added + 1.
  EXPECT_NEAR(WaitForScreen("HrdFailLayer2"), 4, 0.15);

  const int added = CurrentChallenge().failAddTime;
  Press("Btn_Video");
  EXPECT_EQ(TextAt("Btn_Video"), fmt::format("时间+{}秒", added));
  FinishVideo();
  EXPECT_NEAR(WaitUntil([] { return Shows("HrdFailLayer2"); }, 2 * added), added + 1, added / 60.0 + 0.1);
  Press("Btn_Close");
  WaitForScene("Main");
}

TEST_F(PuzzleTest, AWinningSlideBegunInTheLastMomentIsNotLost) {
  Enter(kOpen, Timed(1));
  Flick(kA, kRightwards);
  // With a limit of 1 s the attempt would fail at about 2 s. The ambulance starts shortly before
  // that and is still sliding when the moment passes, so the running slide has to hold off the
  // failure.
  Wait(1.8);
  Flick(kAmbulance, kRightwards);
  EXPECT_EQ(AwaitResults(), 3);
  EXPECT_EQ(TimesPlayed("fx_Fail"), 0);
}

TEST_F(PuzzleTest, MedalsFollowWhatWasUsed) {
  // The winning slide counts as a step too: 4 shuttles make 5 steps and one medal, 2 make 3 steps
  // and two medals. The 20 idle seconds change nothing under a step limit, just as 6 shuttles cost
  // nothing under a time limit, where 10 idle seconds out of 30 leave one medal.
  const struct {
    Json config;
    int shuttles;
    double idle;
    int medals;
  } kCases[] = {{Steps(9), 4, 0, 1}, {Steps(9), 2, 20, 2}, {Timed(30), 1, 10, 1}, {Timed(30), 6, 0, 3}};
  for (const auto& [config, shuttles, idle, medals] : kCases) {
    Enter(kOpen, config);
    for (int i = 0; i < shuttles; ++i) Swipe(kA, i % 2 == 0 ? kRightwards : kLeftwards);
    Wait(idle);
    Swipe(kAmbulance, kRightwards);
    Wait(3);
    // Asks the game for its rating directly, so the loop can enter the next case without going
    // through the results screen.
    EXPECT_EQ(Puzzle().CalculateResult(), medals) << config << " after " << shuttles;
  }
}

TEST_F(PuzzleTest, StepsAreAddedOnlyForAWholeVideo) {
  Enter(kOpen, Steps(5));
  // A level limited by steps has no button for more time.
  EXPECT_FALSE(CanPress("Btn_AddTime"));
  Press("Btn_AddStep");
  Press("Btn_Video");
  CloseVideo();
  EXPECT_EQ(TextAt("m_objPackStep"), "步数:5");
  Press("Btn_Close");

  // Lets the second pass in which another video would be refused.
  Wait(1);
  UseProp("Btn_AddStep");
  EXPECT_EQ(TextAt("m_objPackStep"), fmt::format("步数:{}", 5 + CurrentChallenge().activeAddWalk));
}

TEST_F(PuzzleTest, OnlyTheOfferOfTimeHoldsTheClockAndOneCountdownRuns) {
  Enter(kOpen, Timed(10));
  const auto left = [] { return TextAt("m_objPackTime"); };
  const auto shown = [](int seconds) { return "时间 " + MyTimeUtils::FormatSecondsTo_mmss(seconds); };
  const int total = 10 + CurrentChallenge().activeAddTime;
  UseProp("Btn_AddTime");
  // No car has moved yet, but the added time has set the clock going.
  Wait(1.5);
  EXPECT_EQ(left(), shown(total - 1));
  Flick(kA, kRightwards);
  Wait(3.5);
  // The two waits together take four seconds off. If the slide started a second countdown beside
  // the first, about seven would be gone.
  EXPECT_EQ(left(), shown(total - 4));

  for (const auto& [button, holds] : {std::pair{"Btn_AddTime", true}, {"Btn_RemoveCar", false}}) {
    // The text is taken right after the dialog opens, and three seconds are long enough for a
    // running clock to change it. Only the offer of time may leave it equal.
    Press(button);
    const std::string before = left();
    Wait(3);
    EXPECT_EQ(left() == before, holds) << button;
    Press("Btn_Close");
  }
}

TEST_F(PuzzleTest, TheRemoveCarOfferClosesWhenTheTimeRunsOutAndStaysClosedAfterARevive) {
  Enter(kBlocked, Timed(2));
  // The clock starts with this slide and goes on under the remove-car offer, so the time runs out
  // while that dialog is open.
  Swipe(kB, kRightwards);
  Press("Btn_RemoveCar");
  WaitForScreen("HrdFailLayer2");
  Drive().Frames(2);
  EXPECT_FALSE(Shows("hrd_RemoveCar"));

  Press("Btn_Video");
  FinishVideo();
  Drive().Frames(2);
  EXPECT_TRUE(Shows("HrdInfoLayer"));
  EXPECT_FALSE(Shows("hrd_RemoveCar"));
  // The ambulance, A and B are all still there: the offer that was closed has removed nothing.
  EXPECT_EQ(State::Describe(Drive())["cars"].size(), 3);
}

TEST_F(PuzzleTest, AnOfferOpenWhenTheAttemptIsDecidedGrantsNothing) {
  // The only car that could be removed is still sliding when the video ends, and its slide is the last step.
  Enter(kOpen, Steps(2));
  Swipe(kA, kRightwards);
  Flick(kA, kLeftwards);
  // Holds A in its last slide while the video is watched to its end. Once time runs again, the
  // slide ends without a win and with no steps left, so the attempt fails and A must stay on the
  // board.
  Time::SetScale(0);
  UseProp("Btn_RemoveCar");
  Time::SetScale(1);
  WaitForScreen("HrdFailLayer2");
  Wait(1);
  EXPECT_EQ(CellOf(kA), (Cell{0, 0}));
  EXPECT_TRUE(Puzzle().Level().HasNormalCar());
  EXPECT_FALSE(Shows("hrd_RemoveCar"));

  // The winning slide begins in the frame in which the offer's video is asked for: the offer closes, and the video
  // that ends afterwards adds nothing.
  Enter(kOpen, Steps(5));
  Press("Btn_AddStep");
  Press("Btn_Video");
  ASSERT_TRUE(VideoPlaying());
  for (const Handle<Hrd::HrdCar>& car : Puzzle().Level().Cars()) {
    if (car->Id() == kAmbulance) car->LeftToRight();
  }
  EXPECT_FALSE(Shows("hrd_AddStep"));
  FinishVideo();
  AwaitResults();
  // Just the winning slide is counted. Steps granted by the late video would have changed this
  // number.
  EXPECT_EQ(Puzzle().InfoLayer().GetUsedStep(), 1);
}

// Back and the props are tapped in each frame of the winning slide: none answers, from the first frame on.
TEST_F(PuzzleTest, TheWinningSlideRestsTheWayBackFromItsFirstFrame) {
  StartGame();
  WriteAsset(Hrd::HrdLevelInfo::PathOf(kId) + ".json", FileOf(kOpen, Steps(9)).dump());
  Enter(kId);
  Flick(kAmbulance, kRightwards);
  int slide = 0;
  // Measures the slide in frames first, so that the loops below cover its length even if its
  // duration is changed.
  for (; Puzzle().carMoving; ++slide) Drive().Frames(1);
  Stop();

  for (const char* button : {"Btn_Back", "Btn_RemoveCar", "Btn_AddStep"}) {
    // Tries frames 0, 4, 8 and so on, up to the slide's length. Frame 0 taps with no further frame
    // run after the flick.
    for (int frame = 0; frame <= slide; frame += 4) {
      SCOPED_TRACE(fmt::format("{} {}", button, frame));
      SetPref("Pref_Challenge", "");
      // Each round sets the coins back and buys the unlock again, so each has to end at 1000 - 100
      // + 300 = 1200.
      SetPref("CoinSign", kCoins);
      Restart();
      OpenList();
      TapTile(kId, "unlockBtn");
      WaitForScene("Hrd");
      Settle();
      // The button is looked up before the flick, so that nothing but the counted frames lies
      // between the slide's start and the tap.
      const Vec2 point = Driver::FindButton(button).value().rect.Center();
      Flick(kAmbulance, kRightwards);
      Drive().Frames(frame);
      Drive().Tap(point);
      EXPECT_EQ(AwaitResults(), 3);
      for (const char* screen : {"ChallengeLoadingPanel", "hrd_RemoveCar", "hrd_AddStep"}) {
        EXPECT_FALSE(Shows(screen)) << screen;
      }
      EXPECT_EQ(Pref("CoinSign"), kCoins - kPrice + kPrize);
      Stop();
    }
  }
}

TEST_F(PuzzleTest, RemovedCarsFreeTheirCellsAtOnceAndDriveOffUntilNoneIsLeft) {
  Enter(kBlocked, Steps(5));
  UseProp("Btn_RemoveCar");
  Wait(1);
  UseProp("Btn_RemoveCar");
  // Checked right after the second removal, without waiting for the car to drive off: this is the
  // middle cell of A, and it must already be free.
  EXPECT_EQ(Puzzle().Level().GetValue({2, 3}), Hrd::HrdLevel::kFree);
  WaitUntil([this] { return State::Describe(Drive())["cars"].size() == 1; });
  EXPECT_EQ(TimesPlayed("fx_HandrailUp"), 2) << "both went through the gate";
  // No car has been slid here, so using the prop also counts as the start of the attempt, though
  // it costs no step.
  EXPECT_THAT(reports, Contains(HasSubstr("start_level")));
  EXPECT_EQ(TextAt("m_objPackStep"), "步数:5");

  // Only the ambulance is left, so the button shows a message instead of the offer.
  Press("Btn_RemoveCar");
  Drive().Frames(5);
  EXPECT_TRUE(HasText("已经没有可以移走的车了!"));
  EXPECT_FALSE(Shows("hrd_RemoveCar"));
}

TEST_F(PuzzleTest, ASlidingCarIsNotRemovedUntilItHasStopped) {
  Enter(kOpen, Steps(5));
  Flick(kA, kRightwards);
  Time::SetScale(0);
  UseProp("Btn_RemoveCar");
  // The video has ended, but A is in the middle of its slide and still registered at its starting
  // cell. The removal has to wait until time runs again.
  EXPECT_EQ(CellOf(kA), (Cell{0, 0}));
  Time::SetScale(1);
  WaitUntil([] { return !Shows("hrd_RemoveCar"); });

  EXPECT_FALSE(Puzzle().Level().HasNormalCar());
  Puzzle().Level().ShowMapValues();
  // Five of the six rows must be empty and the ambulance's holds its two cells. A leftover of A in
  // the top row, at either end of its slide, would bring the count down to four.
  EXPECT_EQ(log.Count("0,0,0,0,0,0"), 5);
  EXPECT_EQ(log.Count("64,64,0,0,0,0"), 1);
}

TEST_F(PuzzleTest, TheTutorialAllowsOneCarAtATimeAndItsHandsWin) {
  constexpr int kTutorial = Hrd::HrdGame::kTutorialLevel, kBystander = 3;
  StartGame();
  OpenList();
  TapTile(kTutorial, "unlockBtn");
  WaitForScreen("HrdTutorial");
  Swipe(kBystander, kRightwards);
  EXPECT_EQ(CellOf(kBystander), (Cell{0, 0}));

  int step = 0;
  for (const char* tip : {"滑动手指,移动车辆", "再次移动车辆,让出生命通道", "将救护车开出停车场"}) {
    Wait(0.3);
    EXPECT_TRUE(HasText(tip));
    // The hands are nodes OP0, OP1 and OP2, one for each tip. Dragging from a hand's start to its
    // end shows that the gesture on display really solves the step.
    const std::string hand = fmt::format("OP{}/", step++);
    Drive().Drag(PointOf(hand + "start"), PointOf(hand + "end"));
    Settle();
  }
  EXPECT_FALSE(Shows("HrdTutorial"));
  EXPECT_EQ(AwaitResults(kTutorial), 3);
  Press("直接领取");
  WaitForScreen("ChallengePanel");
  EXPECT_EQ(Save().GetCoin(), kCoins - kPrice + kPrize);
}

TEST_F(PuzzleTest, ATutorialStepsCarMayGoEitherWayAndTheNextStepFollowsWhileTheGameIsHeld) {
  constexpr int kFirstStepsCar = 1;
  StartGame();
  Enter(Hrd::HrdGame::kTutorialLevel);
  Flick(kFirstStepsCar, kDownwards);
  // With time stopped the slide can't finish, so the new tip has to follow from the slide's
  // beginning.
  Time::SetScale(0);
  Wait(0.2);
  EXPECT_TRUE(HasText("再次移动车辆,让出生命通道"));
  Time::SetScale(1);
  Settle();
  // The hand's way up would have led to {1, 2}; going down is accepted as well.
  EXPECT_EQ(CellOf(kFirstStepsCar), (Cell{5, 2}));
}

TEST_F(PuzzleTest, TheTutorialEndsWhenItsStepsCarIsGone) {
  // Only the first step's car is there, standing in the ambulance's row. Removing it or sliding it
  // down ends the tutorial, as the next step has no car to point at, and clears the way to the
  // win.
  constexpr std::string_view kOnlyTheFirst = "...... ...... ##A... ..A... ...... ......";
  StartGame();
  WriteAsset("challenge_levels/lv_4.json", FileOf(kOnlyTheFirst, Steps(9)).dump());
  for (const bool removed : {true, false}) {
    Enter(Hrd::HrdGame::kTutorialLevel);
    EXPECT_TRUE(Shows("HrdTutorial"));
    removed ? UseProp("Btn_RemoveCar") : Swipe(kA, kDownwards);
    Wait(0.3);
    EXPECT_FALSE(Shows("HrdTutorial"));
    Swipe(kAmbulance, kRightwards);
    EXPECT_TRUE(Puzzle().hasWin);
  }
}

TEST_F(PuzzleTest, TheWholeBoardIsInViewAndClearOfTheButtonsAtEveryShape) {
  for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {1080, 2340}, {1536, 2048}}) {
    // Set before Enter, so that the level is laid out for this shape.
    options.screenSize = size;
    Enter(kOpen, Steps(5));
    // Starts inside out, with min at 1 and max at 0, so that the pieces themselves set both
    // corners.
    Rect seen{Vec2{1}, Vec2{0}};
    for (const Node* piece : NodeAt("wallParent").Children()) {
      const Vec2 point = Camera::Main()->WorldToViewport(piece->Position());
      seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    // The board is measured in fractions of the view and the buttons in canvas units. Multiplying
    // by the canvas height makes them comparable: the props must end below the board and the
    // header begin above it.
    const float height = Canvas::FromScreen(Vec2{size}).y;
    EXPECT_TRUE(seen.min.x > 0.02f && seen.max.x < 0.98f && seen.max.x - seen.min.x > 0.78f) << size.x;
    EXPECT_GT(NodeAt("props").WorldRect().min.y, 0);
    EXPECT_LT(NodeAt("props").WorldRect().max.y, seen.min.y * height);
    EXPECT_GT(NodeAt("m_rtHeader").WorldRect().min.y, seen.max.y * height);
  }
}

TEST_F(PuzzleTest, ABadFileIsNamedAndLeadsBackToTheMainScene) {
  StartGame();
  // Each call changes a copy of one valid file, so a case has a single defect and its message can
  // come from nothing else.
  const auto with = [good = FileOf(kBlocked, Steps(5))](const char* member, const Json& value) {
    Json file = good;
    file[Json::json_pointer(member)] = value;
    return file.dump();
  };
  // The ambulance rule is tried with none and with two. A in row 1 would reach up to row -1, and
  // column 6 lies just past the last column, 5.
  const std::pair<std::string, const char*> kFiles[] = {
      {"{", "parse error"},
      {Shipped(1).dump(), "envLevelData"},
      {with("/carLst/0/valueFromTMX", 66), "exactly one ambulance"},
      {with("/carLst/2/valueFromTMX", 64), "exactly one ambulance"},
      {with("/carLst/0/valueFromTMX", 63), "没有对到 valueFromTMX:63"},
      {with("/carLst/1/rowIndex", 1), "a car lies off the board"},
      {with("/outColumnIndex", 6), "the exit lies off the board"},
      {with("/mapRowCount", -1), "no usable size"},
  };
  for (const auto& [text, reason] : kFiles) {
    WriteAsset("challenge_levels/lv_5.json", text);
    // Two cases share a message, so the count is compared with the one before, not with 1.
    const int earlier = log.Count(reason);
    Open(kId);
    WaitForScene("Main");
    EXPECT_EQ(log.Count(reason), earlier + 1) << reason;
    EXPECT_EQ(log.TakeErrors("challenge_levels/lv_5"), 1) << reason;
  }
  Open(121);
  WaitForScene("Main");
  EXPECT_EQ(log.TakeErrors("challenge_levels/lv_121"), 1);
}

TEST_F(PuzzleTest, AClosedPropVideoLeavesTheDialogToBeTriedAgainOrClosed) {
  Enter(kOpen, Timed(10));
  Swipe(kA, kRightwards);
  Press("Btn_AddTime");
  // The clock is already running from the swipe, so an unchanged text later can only mean that the
  // dialog holds it.
  const std::string held = TextAt("m_objPackTime");
  Press("Btn_Video");
  Wait(1.5);
  CloseVideo();
  Wait(3);
  // Closing the video must not start another by itself; the dialog waits for the player's next
  // press.
  EXPECT_FALSE(VideoPlaying());
  EXPECT_TRUE(Shows("hrd_AddTime"));
  EXPECT_EQ(TextAt("m_objPackTime"), held) << "the open offer of time holds the clock";
  Press("Btn_Video");
  FinishVideo();
  EXPECT_FALSE(Shows("hrd_AddTime"));

  Press("Btn_RemoveCar");
  Press("Btn_Video");
  CloseVideo();
  EXPECT_TRUE(Shows("hrd_RemoveCar"));
  Press("Btn_Close");
  EXPECT_FALSE(Shows("hrd_RemoveCar"));
  // A and the ambulance: neither the closed video nor the closed dialog has removed a car.
  EXPECT_EQ(Puzzle().Level().Cars().size(), 2u);
}

}  // namespace
}  // namespace Quarvel
