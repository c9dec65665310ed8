// What the screen's shape changes: the tall dialogs keep off its edges, and the lot keeps off the buttons at its foot.
#include "LoopTest.h"
#include "engine/render/Camera.h"
#include "levels/CameraFit.h"

namespace Quarvel {
namespace {

class ShapesTest : public LoopTest, public testing::WithParamInterface<Vec2> {
 protected:
  void SetUp() override { options.screenSize = GetParam(); }

  static Rect Screen() { return {Vec2{0}, Canvas::FromScreen(ScreenSize())}; }

  /// In canvas units, from the lower left, as nodes' rectangles are.
  static Vec2 OnCanvas(Vec3 world) { return Canvas::FromScreen(Vec2{Camera::Main()->WorldToScreen(world)}); }

  /// The lot's outer edge along its foot and its sides.
  static std::vector<Vec2> Kerb(int level = DataMgr::Instance->GetLevel()) {
    const Vec4 in = SceneRoot::Current()->GetLevelData(level)->inLayout;
    const float left = in.x, right = in.z + 1, foot = in.w, head = in.y + 1;
    std::vector<Vec2> points;
    for (int step = 0; step <= 40; ++step) {
      const float along = static_cast<float>(step) / 40;
      points.push_back(OnCanvas({glm::mix(left, right, along), 0, foot}));
      for (const float side : {left, right}) points.push_back(OnCanvas({side, 0, glm::mix(foot, head, along)}));
    }
    return points;
  }

  static void ExpectClearOfTheKerb(const Rect& button, std::string_view name, const std::vector<Vec2>& kerb = Kerb()) {
    constexpr float kClearance = 20;
    std::optional<float> lowest;
    for (const Vec2 point : kerb) {
      if (button.Grown(kClearance).Contains(point)) lowest = std::min(lowest.value_or(point.y), point.y);
    }
    EXPECT_FALSE(lowest) << name << " reaches " << button.max.y << " high, and the kerb comes down to " << *lowest;
  }

  /// The dialog's parts leave room above and below them. Every screen is as wide.
  /// An item button with its video mark.
  static Rect ItemArea(std::string_view item) {
    const Rect button = NodeAt(item).WorldRect();
    const Rect badge = NodeAt(fmt::format("{}/VideoBadge", item)).WorldRect();
    return {glm::min(button.min, badge.min), glm::max(button.max, badge.max)};
  }

  static void ExpectMargins(std::string_view screen, const std::vector<const char*>& parts) {
    constexpr float kMargin = 40;
    const Rect room{Screen().min + Vec2{0, kMargin}, Screen().max - Vec2{0, kMargin}};
    for (const char* part : parts) {
      const Rect area = NodeAt(fmt::format("{}/{}", screen, part)).WorldRect();
      EXPECT_TRUE(room.Contains(area.min) && room.Contains(area.max))
          << screen << "/" << part << " runs from " << area.min.x << ", " << area.min.y << " to " << area.max.x << ", "
          << area.max.y << " on a screen " << Screen().max.y << " high";
    }
  }
};

TEST_P(ShapesTest, TheTallDialogsKeepOffTheScreensEdges) {
  Play(21);
  Press("SignInBtn");
  WaitForScreen("NewYear2024SignInPanel");
  Wait(1);
  ExpectMargins("NewYear2024SignInPanel", {"Card", "TitlePlate", "closeBtn", "Lantern", "Cloud"});
  Press("closeBtn");

  Press("DailyTaskBtn");
  WaitForScreen("DailyTask");
  Wait(1);
  ExpectMargins("DailyTask", {"Card", "TitlePlate", "Btn_Close"});
  Press("Btn_Close");

  Win();
  ExpectMargins("WinPanel", {"Card", "TitlePlate", "expressTra", "Offer", "startBtn"});
}

TEST_P(ShapesTest, TheConsolationAfterGivingUpKeepsOffTheScreensEdges) {
  Play(21, {.time = 600, .walk = 1});
  SwipeCar(kRightwards);
  WaitForScreen("FailPanel");
  Wait(0.5);
  Press("nextBtn");
  WaitForScreen("FailNextPanel");
  Wait(1);
  ExpectMargins("FailNextPanel", {"Card", "TitlePlate", "expressParTra", "Offer", "startBtn"});
}

// Both kinds of challenge end on the same results, with the medals above the card.
TEST_P(ShapesTest, TheChallengesResultsKeepOffTheScreensEdges) {
  StartInMainScene();
  DontDestroy::Instance->SetChallengeLevel(1);
  SceneMgr::Instance->ToChallengeScene();
  WaitForScreen("ChallengeMainPanel");
  for (const auto& [screen, claim] : {std::pair{"ChallengeWinPanel", "startBtn"}, {"HrdWinLayer2", "Btn_Claim"}}) {
    UIMgr::Current().Open(screen, UIType::Panel);
    WaitForScreen(screen);
    Wait(1);
    ExpectMargins(screen, {"Card", "Lit0", "Lit1", "Lit2", "Offer", claim});
    NodeAt(screen).Destroy();
    Wait(0.1);
  }
}

// The levels whose lots come nearest the foot of the screen, at one shape or another.
TEST_P(ShapesTest, TheLotKeepsOffTheStartButtonAndTheItems) {
  for (const int level : {11, 34, 131, 820, 1070, 1185}) {
    SCOPED_TRACE(level);
    SetPref("LevelSign", level);
    StartInMainScene();
    WaitForScreen("StartPanel");
    Wait(1.5);
    ExpectClearOfTheKerb(NodeAt("StartBtn/Plate").WorldRect(), "点击开始");
    TapToStart();
    for (const char* item : {"removeCarBtn", "addWalkBtn", "Btn_AddTime"}) ExpectClearOfTheKerb(ItemArea(item), item);
  }
}

// Every challenge lot, as its display has the same items at the foot, two of them at a time.
TEST_P(ShapesTest, TheChallengeLotsKeepOffTheirItems) {
  StartInMainScene();
  int lots = 0;
  for (const SimpleChallengeData& challenge : DataMgr::Instance->GetAllChallenges()) {
    if (challenge.type != SimpleChallengeData::kLot) continue;
    const int id = challenge.id;
    SCOPED_TRACE(id);
    ++lots;
    DontDestroy::Instance->SetChallengeLevel(id);
    SceneMgr::Instance->ToChallengeScene();
    WaitForScreen("ChallengeMainPanel");
    Wait(1.2);
    const std::vector<Vec2> kerb = Kerb(id);
    for (const char* item : {"RemoveCarBtn", "AddWalkBtn", "AddTimeBtn"}) {
      if (NodeAt(item).Active()) ExpectClearOfTheKerb(ItemArea(item), item, kerb);
    }
  }
  EXPECT_EQ(lots, 60);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapesTest, kEveryShape, ShapeName);

}  // namespace
}  // namespace Quarvel
