/*
 * Checks the settings panel over a running level, then two effects drawn without any level. The
 * settings tests enter a level, open the panel through StopBtn and read the outcome from the
 * prefs, the music player, the clock or the time scale; the effects tests write a small layout of
 * their own and step it frame by frame.
 */
#include "LoopTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/DrawList.h"
#include "screens/App.h"

namespace Quarvel {
namespace {

class SettingsTest : public LoopTest {
 protected:
  void OpenSettings() {
    Press("StopBtn");
    Wait(1);
  }

  static float MusicVolume() { return NodeAt("m_MusicPlayer").Require<AudioSource>().Volume(); }
};

TEST_F(SettingsTest, TheSwitchesActAtOnceAndAreKept) {
  Play(5);
  OpenSettings();
  EXPECT_FALSE(CanPress("Btn_Jump") || CanPress("Btn_DebugAddCoin"));
  Press("soundCloseBtn");
  Press("vibrateCloseBtn");
  EXPECT_EQ(MusicVolume(), 0);

  // The level is entered again to show that silence comes from the saved switch and not from the
  // player that was muted.
  Play(5);
  EXPECT_EQ(MusicVolume(), 0);
  OpenSettings();
  Press("soundOpenBtn");
  EXPECT_EQ(MusicVolume(), 1);
  EXPECT_TRUE(CanPress("soundCloseBtn") && CanPress("vibrateOpenBtn"));
  EXPECT_EQ(Pref("SoundSign"), 1);
  EXPECT_EQ(Pref("VibrateSign"), 0);
  Press("yinsiBtn");
  EXPECT_EQ(HostCalls("WatchYinSi").size(), 1u);
}

TEST_F(SettingsTest, TheClockStandsUntilTheLastScreenOverTheLevelCloses) {
  Play(5);
  SwipeCar(kRightwards);
  OpenSettings();
  const std::string clock = Clock();
  // A second screen goes on top of the settings. Closing it must not restart the clock, because
  // the settings still cover the level; backBtn removes the last hold.
  App::instance->LoadDailyTask();
  Wait(1);
  Press("Btn_Close");
  Wait(3);
  EXPECT_EQ(Clock(), clock);
  Press("backBtn");
  Wait(2);
  EXPECT_NE(Clock(), clock);
}

TEST_F(SettingsTest, DebugModeJumpsToAnyLevelAndChangesTheCounts) {
  EnterLevel(5);
  DontDestroy::sDebug() = true;
  OpenSettings();
  Press("Btn_DebugAddCoin");
  EXPECT_EQ(TextAt("HomePanel/CoinPanel"), "100000");
  Press("Btn_CleanCoin");
  EXPECT_EQ(Coins(), 0);
  // The count is already 0, so lowering it gives a notice instead of going below, and the next
  // increase arrives at 1.
  Press("Btn_DeIncreaseWatchVideoCount");
  EXPECT_TRUE(HasText("总次数已为0!"));
  Press("Btn_IncreaseWatchVideoCount");
  EXPECT_TRUE(HasText("观看视频总次数:1"));

  const Vec2 slider = Driver::FindButton("m_Slider").value().rect.Center();
  // The drag goes well past the track's end, so the slider stops at its highest level, 3000.
  Drive().Drag(slider, slider + Vec2{300, 0});
  EXPECT_EQ(TextAt("DebugLevel/m_lbLevel"), "3000");
  // The flag belongs to the class and not to the level, so it is put back here; the jump must
  // still work from the panel already open.
  DontDestroy::sDebug() = false;
  Press("Btn_Jump");
  Wait(1);
  EXPECT_EQ(Pref("LevelSign"), 3000);
  EXPECT_GT(TheLot().Cars().size(), 1u);
  EXPECT_FALSE(Shows("SettingPanel"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SettingsTest, AVeryWideScreenLowersTheRowsInsideTheCard) {
  Play(5);
  const auto rowAt = [this](int width) {
    Drive().Resize({width, 2160});
    OpenSettings();
    const float y = NodeAt("IDs").AnchoredPosition().y;
    EXPECT_GT(NodeAt("IDs").WorldRect().min.y, NodeAt("userBtn").WorldRect().max.y);
    Press("backBtn");
    return y;
  };
  // 1620 by 2160 is exactly 3:4. One pixel narrower leaves the row 110 units higher, which fixes
  // the limit as inclusive.
  EXPECT_EQ(rowAt(1619) - 110, rowAt(1620));
}

using EffectsTest = GameTest;

// The trail measures a step from the last point it kept. From 0, a move to 5 is too short and
// draws nothing, while 6 is long enough and gives two points with a corner 15 above and below
// each. After 20 and 40 the three segments allowed hold 6, 20 and 40, so 0 has dropped out, and
// standing still at 40 adds no point.
TEST_F(EffectsTest, ATrailKeepsItsParentsLastLongStepsAndASpinnerTurnsClockwise) {
  WriteAsset("Comet.xml", R"(<node><node name="Comet"><node><MyTrail _segment="3"/></node></node>
                                   <node name="Spinner"><AutoRotate/></node></node>)");
  StartEmpty();
  Node& comet = Drive().Open("Comet").At("Comet");
  const auto ribbonAfterStepTo = [&](float x) {
    comet.SetAnchoredPosition({x, 0});
    Drive().Frames(1);
    DrawList list;
    PaintCanvases(list);
    std::vector<Vec2> corners;
    corners.reserve(list.vertices.size());
    // Taken from the screen's centre, so that the corners can be compared with the anchored
    // positions set above.
    for (const UiVertex& vertex : list.vertices) corners.push_back(vertex.position - ScreenSize() / 2.0f);
    return corners;
  };
  EXPECT_THAT(ribbonAfterStepTo(0), testing::IsEmpty());
  EXPECT_THAT(ribbonAfterStepTo(5), testing::IsEmpty());
  EXPECT_THAT(ribbonAfterStepTo(6), testing::ElementsAre(Vec2{0, 15}, Vec2{0, -15}, Vec2{6, 15}, Vec2{6, -15}));
  ribbonAfterStepTo(20);
  ribbonAfterStepTo(40);
  const std::vector<Vec2> standing = ribbonAfterStepTo(40);
  ASSERT_EQ(standing.size(), 6u);
  EXPECT_EQ(standing.front(), (Vec2{6, 15}));

  const Vec3 before = NodeAt("Spinner").Up();
  // 150 frames make 450 degrees, or 3 a frame. The whole turn cancels out and leaves a quarter,
  // which takes an up vector (x, y) to (y, -x).
  Drive().Frames(150);
  EXPECT_NEAR(glm::dot(NodeAt("Spinner").Up(), Vec3{before.y, -before.x, 0}), 1, 1e-3)
      << "a turn and a quarter, clockwise";
}

}  // namespace
}  // namespace Quarvel
