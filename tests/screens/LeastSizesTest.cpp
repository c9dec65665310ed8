// At every screen shape, every control of every screen takes taps over at least 72 units each way, whatever it draws,
// and every text is at least 20 units high, on a screen that a tablet shows smaller too.
#include "LoopTest.h"
#include "core/ResAddressList.h"

namespace Quarvel {
namespace {

constexpr float kLeastReach = 72;
constexpr float kLeastText = 20;
/// Long enough for every screen to have popped in.
constexpr double kSettleSeconds = 1;

/// Reached through the root or the display of a scene that is not running.
constexpr const char* kOtherScene = "used a handle that is empty or whose object is gone";
/// The catalogue's row of challenge 0, which is none.
constexpr const char* kNoChallenge = "__n (which is 18446744073709551615) >= this->size()";

/// The errors that a screen logs when it is opened in the main scene by itself, with no challenge chosen: it lacks what
/// its opener gives it. Any other error fails the test, as does an error of a screen not named here.
const std::map<std::string, std::vector<const char*>, std::less<>> kLackingTheirOpener = {
    // The challenge lot's loss covers that lot's display.
    {"ui/challenge/ChallengeFailPanel", {kOtherScene}},
    // Both challenges' results show the prize of the challenge played.
    {"ui/challenge/ChallengeWinPanel", {kNoChallenge}},
    {"ui/challenge/HrdWinLayer2", {kNoChallenge}},
    // The city's screens reach the city's root for its builder or its camera control.
    {"ui/city/BuildLoadingPanel", {kOtherScene}},
    {"ui/city/BuildMainPanel", {kOtherScene}},
    {"ui/city/BuildSelectPanel", {kOtherScene}},
    {"ui/city/BuildUpPanel", {kOtherScene}},
    {"ui/city/GuidePanel", {kOtherScene}},
    // The grid puzzle's offers close when its game is decided, and those of steps and time show the challenge's own.
    {"ui/hrd/AddStep", {kOtherScene, kNoChallenge}},
    {"ui/hrd/AddTime", {kOtherScene, kNoChallenge}},
    {"ui/hrd/RemoveCar", {kOtherScene}},
    // The puzzle's loss asks its game whether the limit was of steps or of time.
    {"ui/hrd/HrdFailLayer2", {kOtherScene}},
    // Every frame it looks on the puzzle's board for the car of its step.
    {"ui/hrd/HrdTutorial", {kOtherScene}},
};

/// The challenge lot's display takes the place of the lot's own as it opens, and is gone when it closes. Opened before
/// them, it would leave the screens that cover the display with none.
constexpr std::string_view kOtherDisplay = "ui/challenge/ChallengeMainPanel";

/// Those shown now and those that a screen shows later.
bool TakesTaps(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    if (const auto* slider = dynamic_cast<const Slider*>(component.get())) return slider->interactable;
    return dynamic_cast<const Control*>(component.get()) || dynamic_cast<const ClickListener*>(component.get());
  });
}

/// The screens that the game opens by name, and the others that cover the screen. What the code puts into a screen,
/// such as the cells of a list, is walked in that screen. The display is up already.
std::vector<std::string> Screens() {
  std::vector<std::string> screens;
  for (const char* table : {"tables/preload", "tables/queue", "tables/manual"}) {
    for (const std::string& address : ResAddressList::Load(table).Addresses()) {
      if (address.starts_with("ui/")) screens.push_back(address);
    }
  }
  for (const std::string& address : Assets::List("ui", ".xml")) {
    if (address.starts_with("ui/parts/") || address.starts_with("ui/gallery/")) continue;
    try {
      const Element top = Assets::LoadElements(address);
      const auto stretch = std::ranges::find(top.attributes, "stretch", &Element::Attribute::name);
      if (top.tag == "node" && stretch != top.attributes.end() && stretch->value == "all") screens.push_back(address);
    } catch (const AssetError&) {
      // A piece that needs its parameters.
    }
  }
  std::erase(screens, "ui/level/HomePanel");
  std::ranges::sort(screens);
  screens.erase(std::ranges::unique(screens).begin(), screens.end());
  std::ranges::stable_partition(screens, [](const std::string& address) { return address != kOtherDisplay; });
  return screens;
}

class LeastSizesTest : public LoopTest, public testing::WithParamInterface<Vec2> {
 protected:
  /// Names every control below `node` that a finger could miss, and every text too small to read.
  void ExpectLargeEnough(Node& node, std::string_view screen) {
    node.Visit([&](Node& below) {
      if (TakesTaps(below)) {
        ++m_controls;
        const Vec2 reach = below.WorldRect().Size();
        EXPECT_GE(std::min(reach.x, reach.y), kLeastReach - 0.5f)
            << screen << ": " << below.name << " takes taps over " << reach.x << " x " << reach.y;
      }
      if (const Text* text = below.Get<Text>(); text && !text->text.empty()) {
        EXPECT_GE(text->size * Scale(below), kLeastText - 0.5f) << screen << ": " << text->text;
      }
      return true;
    });
  }

  static float Scale(const Node& node) {
    float scale = 1;
    for (const Node* step = &node; step; step = step->Parent()) scale *= step->LocalScale().y;
    return scale;
  }

  /// How many were looked at.
  int m_controls = 0;
};

TEST_P(LeastSizesTest, EveryControlAndEveryTextKeepsItsLeastSize) {
  options.screenSize = GetParam();
  Play(21);
  for (Canvas* canvas : Canvas::All()) ExpectLargeEnough(canvas->GetNode(), "the display");
  const std::vector<std::string> screens = Screens();
  ASSERT_GT(screens.size(), 60u);
  for (const std::string& address : screens) {
    const int errorsBefore = Log::ErrorCount();
    const Handle<Node> opened = Drive().Open(address);
    Wait(kSettleSeconds);
    // Some, such as a building's speech bubble, go by themselves; none of those takes taps.
    if (opened) {
      ExpectLargeEnough(*opened, address);
      opened->Destroy();
    }
    UIMgr::Current().CleanPop();
    Wait(0.1);

    const int logged = Log::ErrorCount() - errorsBefore;
    const auto known = kLackingTheirOpener.find(address);
    if (known == kLackingTheirOpener.end()) {
      EXPECT_EQ(logged, 0) << address << " logged errors";
      continue;
    }
    EXPECT_GT(logged, 0) << address << " now has all it needs: it should leave the list";
    int taken = 0;
    for (const char* part : known->second) taken += log.TakeErrors(part);
    EXPECT_EQ(taken, logged) << address << " logged errors besides those it is known for";
  }
  EXPECT_GT(m_controls, 200) << "what became of the screens' controls?";
}

INSTANTIATE_TEST_SUITE_P(Shapes, LeastSizesTest, kEveryShape, ShapeName);

}  // namespace
}  // namespace Quarvel
