// Impatient players tap twice, and some double-click. A tap that opens or closes something goes no further, wherever
// its control stands: a double tap does what one tap does.
#include <fmt/ranges.h>

#include "LoopTest.h"

namespace Quarvel {
namespace {

using testing::ElementsAre;

/// A control of the lot's screen, or of a screen that it opens, and the buttons that lead to it from the lot.
struct Control {
  std::vector<std::string_view> way;
  std::string_view button;
  /// Stands in its place on a notched screen.
  std::string_view notched = button;
};

/// Each control that opens or closes something, and tabs, which turn a page. Switches, which a double tap turns twice,
/// and what changes only the screen it is on, such as a skin's card, a gift box or a race stage's tip, whose second tap
/// only rings again, are not among them.
const std::vector<Control> kControls{
    {{}, "CoinPanel"},
    {{}, "SignInBtn"},
    {{}, "StopBtn"},
    {{}, "SkinBtn"},
    {{}, "btn_rank"},
    {{}, "btn_fuli"},
    {{}, "DailyTaskBtn"},
    {{}, "BuildBtn"},
    {{}, "challengeBtn"},
    {{}, "removeCarBtn"},
    {{}, "addWalkBtn"},
    {{}, "Btn_AddTime"},
    {{}, "RefreshBtn"},
    {{}, "timeCrossBtn"},
    {{"CoinPanel"}, "Btn_Video"},
    {{"CoinPanel"}, "Btn_GiveUp"},
    {{"SignInBtn"}, "closeBtn"},
    {{"StopBtn"}, "yinsiBtn"},
    {{"StopBtn"}, "userBtn"},
    {{"StopBtn"}, "backBtn"},
    {{"SkinBtn"}, "Btn_TabScene"},
    {{"SkinBtn"}, "Skin5"},
    {{"SkinBtn"}, "Btn_Back"},
    {{"btn_rank"}, "Tab_Weekly"},
    {{"btn_rank"}, "Btn_Help"},
    {{"btn_rank"}, "m_objBtnHeadIcon"},
    {{"btn_rank"}, "Btn_ViewAwardBill"},
    {{"btn_rank"}, "m_objBtnLeftClose", "m_objBtnRightClose"},
    {{"btn_fuli"}, "Btn_NewyearSign"},
    {{"btn_fuli"}, "m_rtFakeSubcribe"},
    {{"btn_fuli"}, "Btn_ShowInviteDialog"},
    {{"btn_fuli"}, "Btn_Close"},
    {{"DailyTaskBtn"}, "Btn_TabWeekly"},
    {{"DailyTaskBtn"}, "Btn_Video"},
    {{"DailyTaskBtn"}, "Btn_Close"},
    {{"challengeBtn"}, "unlockBtn"},
    {{"challengeBtn"}, "Btn_MedalRank"},
    {{"challengeBtn"}, "closeBtn"},
    {{"removeCarBtn"}, "getBtn"},
    {{"removeCarBtn"}, "refuseBtn"},
    {{"addWalkBtn"}, "getBtn"},
    {{"Btn_AddTime"}, "refuseBtn"},
    {{"RefreshBtn"}, "StartBtn"},
    {{"timeCrossBtn"}, "beginBtn"},
};

/// What the player sees and has, a moment after the taps.
struct Outcome {
  std::string scene;
  std::vector<std::string> screens;
  std::vector<std::string> texts;
  std::int64_t coins = 0;
  std::int64_t level = 0;
  std::vector<std::string> hostCalls;
  std::size_t sounds = 0;
  float timeScale = 1;

  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    out << fmt::format("\n  scene {}, time scale {}, {} coins, level {}, {} sounds", outcome.scene, outcome.timeScale,
                       outcome.coins, outcome.level, outcome.sounds);
    return out << fmt::format("\n  screens: {}\n  host calls: {}\n  texts: {}", fmt::join(outcome.screens, ", "),
                              fmt::join(outcome.hostCalls, ", "), fmt::join(outcome.texts, " | "));
  }
};

class DoubleTapTest : public LoopTest, public testing::WithParamInterface<Vec2> {
 protected:
  /// Between the two taps of a brisk double tap or double click, and of a tap and one that the player aims.
  static constexpr double kBrisk[] = {0.15, 0.3};
  static constexpr double kDeliberate = 0.5;
  static constexpr int kLevel = 30;
  static constexpr const char* kDate = "2026-01-05T12:00:00";

  DoubleTapTest() {
    options.screenSize = GetParam();
    SetPref("LevelSign", kLevel);
    SetPref("CoinSign", 1000);
    SetPref("PopUserPrivacyCount", 3);
    // A time race under way, so that its button shows.
    SetPref("TimeCorssStateSign", CrossState::kRunning);
    SetPref("TimeCorssLevelBeginSign", std::to_string(kNoonSeconds - 5400));
    SetPref("TimeCorssLevelEndSign", std::to_string(kNoonSeconds + 30'600));
    DrawLevel(kOneCar, kGenerous, kLevel + 1);
    DrawLevel(kOneCar, kGenerous, kLevel);
  }

  /// Starts level 30 on the same save each time, makes a move so that the restart button shows, and opens the way.
  void Reach(const Control& control) {
    Stop();
    const std::filesystem::path save = options.dataFolder / "save.db";
    if (m_pristine.empty()) {
      m_pristine = m_saves.Path() / "save.db";
      std::filesystem::copy_file(save, m_pristine);
    }
    std::filesystem::copy_file(m_pristine, save, std::filesystem::copy_options::overwrite_existing);
    StartInMainScene(kDate);
    hostCalls.clear();
    sounds.clear();
    TapToStart();
    SwipeCar(kRightwards);
    WaitForRest();
    for (const std::string_view button : control.way) {
      Press(button);
      Wait(1);
    }
  }

  /// Taps the control, waits `gap`, and taps its centre again when `twice`; or lets the time of that tap pass.
  Outcome Tap(const Control& control, double gap, bool twice) {
    Reach(control);
    const std::string_view button = MyUtils::IsLiuhaiping() ? control.notched : control.button;
    const std::optional<View::Target> target = Driver::FindButton(button);
    if (!target) throw std::runtime_error(fmt::format("{} is not in view", button));
    const Vec2 point = target->rect.Center();
    Drive().Tap(point);
    Wait(gap);
    if (twice) {
      m_under = ButtonAt(point);
      Drive().Tap(point);
    } else {
      Drive().Frames(2);
    }
    Wait(1.5);
    return {.scene = Scene(),
            .screens = View::Screens(),
            .texts = Texts(),
            .coins = Coins(),
            .level = Pref("LevelSign"),
            .hostCalls = Names(hostCalls),
            .sounds = sounds.size(),
            .timeScale = Time::Scale()};
  }

  /// The name of the control that a tap there would reach, or nothing.
  static std::string ButtonAt(Vec2 point) {
    for (const View::Target& button : View::Buttons()) {
      if (button.rect.Contains(point)) return button.name;
    }
    return {};
  }

  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const View::Label& label : View::Texts()) texts.push_back(label.text);
    return texts;
  }

  static std::vector<std::string> Names(const std::vector<HostCall>& calls) {
    std::vector<std::string> names;
    for (const HostCall& call : calls) names.push_back(call.name);
    return names;
  }

  /// What lay under the second tap as it landed.
  std::string m_under;

 private:
  TempFolder m_saves;
  std::filesystem::path m_pristine;
};

TEST_P(DoubleTapTest, ADoubleTapOnAnyControlThatOpensOrClosesDoesWhatOneTapDoes) {
  for (const Control& control : kControls) {
    const std::string name = fmt::format("{} {}", fmt::join(control.way, " "), control.button);
    for (const double gap : kBrisk) {
      const Outcome once = Tap(control, gap, false);
      EXPECT_EQ(Tap(control, gap, true), once)
          << "a double tap " << gap << " s apart on " << name << ", over " << (m_under.empty() ? "nothing" : m_under);
    }
  }
}

TEST_P(DoubleTapTest, ADoubleTapOnTheForcedVideosCloseLeavesTheLevelAsItWas) {
  const Control refuse{{"removeCarBtn"}, "refuseBtn"};
  Reach(refuse);
  const std::string steps = Steps();
  Press("refuseBtn");
  WaitUntil([this] { return VideoPlaying(); });
  const Vec2 point = Driver::FindButton("Btn_CloseVideo").value().rect.Center();
  Drive().Tap(point);
  Wait(kBrisk[1]);
  EXPECT_EQ(ButtonAt(point), "RefreshBtn");
  Drive().Tap(point);
  Wait(1.5);
  EXPECT_FALSE(Shows("StartPanel"));
  EXPECT_EQ(Steps(), steps);
  ExpectPlayable();
}

// A player who sees what the tap has opened or uncovered, and means to tap it.
TEST_P(DoubleTapTest, ATapAMomentLaterReachesWhatTheFirstOpenedOrUncovered) {
  struct Case {
    Control control;
    const char* second;
    std::function<bool()> reached;
  };
  const std::vector<Case> cases{
      {{{"removeCarBtn", "refuseBtn"}, "Btn_CloseVideo"}, "the restart", [] { return Shows("StartPanel"); }},
      {{{"challengeBtn"}, "closeBtn"}, "the free coins", [] { return Shows("AddCoinPanel"); }},
      {{{"StopBtn"}, "yinsiBtn"}, "the page's close", [] { return Shows("SettingPanel") && !Shows("PrivacyPolicy"); }},
  };
  for (const Case& tap : cases) {
    SCOPED_TRACE(tap.control.button);
    Reach(tap.control);
    const Vec2 point = Driver::FindButton(tap.control.button).value().rect.Center();
    Drive().Tap(point);
    Wait(kDeliberate);
    EXPECT_NE(ButtonAt(point), "") << "nothing has come under the finger";
    Drive().Tap(point);
    Wait(1.5);
    EXPECT_TRUE(tap.reached()) << "the second tap did not reach " << tap.second;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DoubleTapTest, kEveryShape, ShapeName);

}  // namespace
}  // namespace Quarvel
