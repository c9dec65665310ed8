// The way from the lot into the city, through all four cities, and back.
#include <nlohmann/json.hpp>

#include "CityTest.h"
#include "drive/State.h"
#include "engine/render/Camera.h"
#include "screens/level/HomePanel.h"

namespace Quarvel {
namespace {

class JourneyTest : public CityTest {
 protected:
  // The first slot that is neither locked nor complete, so a building begun earlier is taken up
  // again. Nothing is left when every slot is locked or complete, which ends the long journey's
  // loop.
  static std::optional<int> NextToBuild() {
    for (const Handle<BuildItem>& slot : BuildMgr::Current().Slots()) {
      if (slot->ShownState() != BuildItem::kLocked && slot->ShownState() != kBuildComplete) return slot->Id();
    }
    return std::nullopt;
  }

  void FollowGuide() {
    Press("clickTra");
    Wait(0.5);
    Press("clickTra");
    WaitUntil([] { return !Shows("BuildUpPanel"); });
    Press("GuidePanel/closeBtn");
  }
};

TEST_F(JourneyTest, FromTheGuideToTheLastBuildingOfTheFourthCityTheCoinsAddUp) {
  constexpr int kBuildingsBetweenRestarts = 45;
  // CityTest's constructor has set both signs to 2. They are put back to 1 so that the journey
  // begins with the guide, as FollowGuide() expects.
  SetPref("BuildUsedSign", 1);
  SetPref("BuildGuideSign", 1);
  StartInMainScene();
  EnterCity();
  FollowGuide();

  int built = 0;
  int spent = 0;
  std::vector<std::string> cities;
  while (const std::optional<int> id = NextToBuild()) {
    SCOPED_TRACE(*id);
    // A name is added only when it differs from the last one, so the list keeps the order in which
    // the cities were reached.
    if (cities.empty() || cities.back() != TextAt("buildDes")) cities.push_back(TextAt("buildDes"));
    // Buildings 45, 90 and so on are interrupted right after the payment for their first step. The
    // state of 1 after the restart proves that the step was kept.
    if (++built % kBuildingsBetweenRestarts == 0) {
      OpenDialog(*id);
      Press("buildUpBtn");
      Restart();
      EnterCity();
      ASSERT_EQ(Slot(*id).ShownState(), 1);
    }
    // All prices count, even where the guide or the interrupted step has paid the first one
    // already. Complete() starts from the saved state and pays just the rest, so the sums still
    // agree.
    for (const int price : Data().GetBuildDataById(*id).cost) spent += price;
    Complete(*id);
    SitOutCelebration();
    ASSERT_EQ(TextAt("coinBtn"), std::to_string(kRich - spent));
  }

  EXPECT_THAT(cities, testing::ElementsAre("上海", "北京", "西安", "深圳"));
  EXPECT_EQ(built, LastBuildingOf(4));
  EXPECT_EQ(TimesPlayed("fx_TableFull"), 6 + 8 + 6 + 6);
  Restart();
  // Read after one more restart, so the coins and the states below come from what was saved.
  EXPECT_EQ(Data().GetCoin(), kRich - spent);
  for (int id = 1; id <= built; ++id) EXPECT_EQ(Data().GetBuildStateById(id), kBuildComplete) << id;
}

class IrisTest : public JourneyTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(IrisTest, ClosesFromPastTheCornersOfTheScreenToACoverOverIt) {
  options.screenSize = GetParam();
  StartInMainScene();
  PressCityButton();
  // A circle covers a rectangle to its corners only if it is at least as wide as the diagonal: a
  // panel of 720 by 1280 needs about 1469.
  const float diagonal = glm::length(NodeAt("BuildFrontPanel").Size());
  EXPECT_GE(NodeAt("m_rtCircle").Size().x, diagonal) << "white would show in the corners";
  EXPECT_FALSE(NodeAt("m_ObjBigWhite").Active());
  // The white cover is off as the iris begins to close and must be on a quarter of a second later.
  Wait(0.25);
  EXPECT_TRUE(NodeAt("m_ObjBigWhite").Active());
  WaitForScreen("BuildMainPanel");
}

INSTANTIATE_TEST_SUITE_P(Shapes, IrisTest,
                         testing::Values(glm::ivec2{720, 1280}, glm::ivec2{1080, 2340}, glm::ivec2{1536, 2048}));

TEST_F(JourneyTest, TheInterruptedLevelIsAsItWasLeft) {
  // Replaces the late level from the constructor. Steps and cars are counted before leaving and
  // compared after the return, while the city in between has its 56 buildings and the lot has
  // none.
  SetPref("LevelSign", 5);
  StartInMainScene();
  HomePanel::Instance->AddWalk(7);
  const int steps = HomePanel::Instance->nowWalk;
  const std::size_t cars = State::Describe(Drive())["cars"].size();
  EnterCity();
  EXPECT_EQ(Time::Scale(), 1);

  const nlohmann::json buildings = State::Describe(Drive())["buildings"];
  ASSERT_EQ(buildings.size(), 56);
  EXPECT_EQ(buildings[0]["state"], 0);
  EXPECT_EQ(buildings[1]["state"], -1);

  Press("returnBtn");
  WaitForScreen("StartPanel");
  EXPECT_EQ(HomePanel::Instance->nowWalk, steps);
  EXPECT_EQ(State::Describe(Drive())["cars"].size(), cars);
  EXPECT_TRUE(State::Describe(Drive())["buildings"].empty());
}

TEST_F(JourneyTest, WhereTheLotIsSmoothedTheCityIsNot) {
  StartInMainScene();
  // Set while the lot is open, so both the way into the city and the way back have to heed it.
  MyPlatformUtils::Statics().sNeedAA = true;
  EnterCity();
  EXPECT_FALSE(Camera::Main()->GetNode().Get<Fxaa>());
  Press("returnBtn");
  WaitForScreen("StartPanel");
  EXPECT_TRUE(Camera::Main()->GetNode().Get<Fxaa>());
}

TEST_F(JourneyTest, OnlyOpenCitiesCanBeChosenAndAChangeLeavesNothingOfTheLast) {
  StartAt(57, 1);
  Drive().Press("changeBtn");
  WaitForScreen("BuildSelectPanel");
  // The handle turns empty when its building is destroyed, which tells a rebuilt city from one
  // that was left alone: it must outlive the choice of city 2 and not that of city 1.
  const Handle<BuildItem> slot = Slot(57);
  Wait(Input::kGestureSeconds);
  Drive().Press("btnScene2");
  EXPECT_FALSE(Shows("BuildSelectPanel"));
  EXPECT_TRUE(slot) << "the current city is not built anew";
  Drive().Press("changeBtn");
  EXPECT_FALSE(Shows("BuildSelectPanel")) << "too soon after the last tap on it";

  Wait(1);
  Press("changeBtn");
  // City 3 is not open yet, so the choice brings a message and leaves the panel up for the next
  // press.
  Press("btnScene3");
  EXPECT_TRUE(HasText("请先完全解锁已激活城市"));
  EXPECT_TRUE(Shows("BuildSelectPanel"));
  Press("btnScene1");
  AwaitCamera();
  Wait(0.1);
  EXPECT_FALSE(slot);
  EXPECT_EQ(TextAt("buildDes"), "上海");
  // Exactly one city's worth of buildings: any left over from city 2 would add to the 56.
  EXPECT_EQ(All<BuildItem>().size(), 56);
  EXPECT_EQ(UIMgr::Current().Layer(UIType::Deep).ChildCount(), 0);
  EXPECT_EQ(Pref("BuildSceneSign"), 1);
}

TEST_F(JourneyTest, ChangingCityOrLeavingDuringACelebrationIsHarmless) {
  StartAt(57, 2);
  // Complete() returns as the dialog closes, so the change of city falls into the celebration. The
  // 3 seconds give whatever is still running time to end in the wrong city.
  Complete(57);
  Press("changeBtn");
  Press("btnScene1");
  Wait(3);
  EXPECT_FALSE(World::Instance().Scene().Find("db_scissors"));
  EXPECT_TRUE(Eye().TakesTouches());

  Press("changeBtn");
  Press("btnScene2");
  Complete(58);
  Press("returnBtn");
  WaitForScene("Main");
  // After leaving for the main scene nothing is compared; the wait lets anything left from the
  // city run on, and an error there would end the test.
  Wait(3);
}

TEST_F(JourneyTest, AfterQuittingDuringTheLastFireworksTheNextCityIsOpen) {
  // Building 56 is the last of the first city. The game is quit 2 seconds into the celebration,
  // while returnBtn can't be pressed, and city 2 must still be open afterwards.
  StartAt(56, 2);
  Complete(56);
  Wait(2);
  EXPECT_FALSE(CanPress("returnBtn"));
  Restart();
  EnterCity();
  Press("changeBtn");
  Press("btnScene2");
  WaitUntil([] { return TextAt("buildDes") == "北京"; });
}

}  // namespace
}  // namespace Quarvel
