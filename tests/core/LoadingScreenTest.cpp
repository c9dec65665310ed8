// The loading screen's picture at every shape of screen: the title stands over the town, near it but off its roofs,
// and the title, the sun, the balloon, the age mark, the car with its puffs, the bar and its words are all in view and
// clear of one another. The challenges' cover shows the same sky and town.
#include "engine/render/Bitmap.h"
#include "support/BareGameTest.h"

namespace Quarvel {
namespace {

/// Room between any two parts of the picture, in canvas units.
constexpr float kClearance = 8;
/// The most sky between the title's tiles and the town's highest point beneath them.
constexpr float kMostSky = 240;

/// The town's outline on the screen, read from the picture that its node draws.
class Town {
 public:
  explicit Town(const Node& skyline) : m_area(skyline.WorldRect()) {
    const Bitmap picture = Bitmap::Load(skyline.Require<Image>().sprite->file);
    const Vec2 unit = m_area.Size() / Vec2{picture.size};
    for (int x = 0; x < picture.size.x; ++x) {
      int y = 0;
      while (y < picture.size.y && picture.At(x, y).a < 128) ++y;
      m_columns.push_back({m_area.min.x + (x + 0.5f) * unit.x, m_area.max.y - y * unit.y});
    }
  }

  /// The height of its highest point between two places across.
  float Top(float left, float right) const {
    float top = m_area.min.y;
    for (const Vec2 column : m_columns) {
      if (column.x >= left && column.x <= right) top = std::max(top, column.y);
    }
    return top;
  }

 private:
  Rect m_area;
  std::vector<Vec2> m_columns;  ///< Where each column of the picture is across, and the height where it begins.
};

/// One thing in the picture, made of one rectangle or several that may touch one another.
struct Part {
  std::string name;
  std::vector<Rect> areas;
  /// It stands in the sky, clear of the town.
  bool inSky = false;
};

std::string Describe(const Rect& area) {
  return fmt::format("[{:.0f}, {:.0f} to {:.0f}, {:.0f}]", area.min.x, area.min.y, area.max.x, area.max.y);
}

Rect Union(const std::vector<Rect>& areas) {
  Rect all = areas.at(0);
  for (const Rect& area : areas) all = {glm::min(all.min, area.min), glm::max(all.max, area.max)};
  return all;
}

/// What the first text on or below the node covers.
Rect TextArea(Node& node) {
  const Text& text = *node.GetAllBelow<Text>().at(0);
  const Rect local = text.Bounds();
  std::vector<Rect> corners;
  for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
    const Vec2 point = text.GetNode().ToWorld({corner, 0});
    corners.push_back({point, point});
  }
  return Union(corners);
}

class LoadingScreenTest : public BareGameTest {
 protected:
  static Rect Screen() { return {Vec2{0}, Canvas::FromScreen(ScreenSize())}; }

  /// The title's five tiles.
  static std::vector<Rect> Tiles(Node& screen) {
    std::vector<Rect> tiles;
    for (const Node* child : screen.At("Logo").Children()) {
      if (child->name == "Plate") tiles.push_back(child->WorldRect());
    }
    EXPECT_EQ(tiles.size(), 5u);
    return tiles;
  }

  /// The parts of the sky that both screens show.
  static std::vector<Part> SkyParts(Node& screen) {
    std::vector<Rect> title = Tiles(screen);
    title.push_back(TextArea(screen.At("Logo/Label")));
    return {{"the title", title, true},
            {"the sun", {screen.At("Sun").WorldRect()}, true},
            {"the balloon", {screen.At("Balloon").WorldRect()}, true}};
  }

  /// The loading screen's own parts, with the car and its puffs wherever they have been.
  static std::vector<Part> LoadingParts(Node& screen, const std::vector<Rect>& carAndPuffs) {
    std::vector<Part> parts = SkyParts(screen);
    parts.push_back({"the age mark", {screen.At("ageBtn").WorldRect()}, true});
    parts.push_back({"the car and its puffs", carAndPuffs});
    parts.push_back({"the bar", {screen.At("Bar").WorldRect()}});
    parts.push_back({"the words under the bar", {TextArea(screen.At("Label"))}});
    return parts;
  }

  /// Every part in view and clear of the others; those in the sky clear of the town; the title near the town.
  static void ExpectComposed(Node& screen, const std::vector<Part>& parts) {
    const Town town(screen.At("Skyline"));
    for (const Part& part : parts) {
      for (const Rect& area : part.areas) {
        EXPECT_TRUE(Screen().Contains(area.min) && Screen().Contains(area.max))
            << part.name << " reaches out of the screen: " << Describe(area) << " on " << Describe(Screen());
        if (!part.inSky) continue;
        const float roof = town.Top(area.min.x - kClearance, area.max.x + kClearance);
        EXPECT_GE(area.min.y, roof + kClearance)
            << part.name << " at " << Describe(area) << " comes down onto the town, which rises to " << roof;
      }
    }
    for (auto one = parts.begin(); one != parts.end(); ++one) {
      for (auto other = std::next(one); other != parts.end(); ++other) {
        for (const Rect& a : one->areas) {
          for (const Rect& b : other->areas) {
            EXPECT_TRUE(a.Grown(kClearance / 2).Intersection(b.Grown(kClearance / 2)).Empty())
                << one->name << " at " << Describe(a) << " meets " << other->name << " at " << Describe(b);
          }
        }
      }
    }
    const std::vector<Rect> tiles = Tiles(screen);
    const Rect title = Union(tiles);
    const float lowest = std::ranges::min(tiles, {}, [](const Rect& tile) { return tile.min.y; }).min.y;
    const float roof = town.Top(title.min.x, title.max.x);
    EXPECT_LE(lowest - roof, kMostSky) << "the tiles float " << lowest - roof << " above the town, at " << lowest
                                       << " over " << roof << ", on a screen " << Screen().max.y << " high";
  }

  /// Follows the car and its puffs from now until the bar is nearly full, and then looks at the whole.
  void ExpectTheLoadingScreenComposed() {
    Node& screen = NodeAt("LoadingScreen");
    const Handle<Node> car = screen.At("Car");
    const Handle<Node> puffs = screen.At("Puffs");
    const Handle<Slider> bar = screen.At("Bar").Require<Slider>();
    std::vector<Rect> swept{car->WorldRect()};
    WaitUntil([&] {
      if (!bar) return true;
      swept[0] = Union({swept[0], car->WorldRect()});
      for (const Node* puff : puffs->Children()) {
        if (swept.size() == 1) swept.push_back(puff->WorldRect());
        swept[1] = Union({swept[1], puff->WorldRect()});
      }
      return bar->Value() >= kNearlyFull;
    });
    ASSERT_TRUE(bar) << "the main scene came before the bar was full";
    ASSERT_EQ(swept.size(), 2u) << "no puffs";
    ExpectComposed(screen, LoadingParts(screen, swept));
  }

  /// Where the bar creeps on, just before the main scene.
  static constexpr float kNearlyFull = 0.97f;
};

class LoadingScreenShapesTest : public LoadingScreenTest, public testing::WithParamInterface<Vec2> {
 protected:
  void SetUp() override { options.screenSize = GetParam(); }
};

TEST_P(LoadingScreenShapesTest, TheTitleStandsOverTheTownAndNothingMeetsAnythingElse) {
  Start();
  WaitForScene("Loading");
  ExpectTheLoadingScreenComposed();
}

TEST_P(LoadingScreenShapesTest, TheChallengesCoverShowsTheSameSkyAndTown) {
  Start();
  WaitForScene("Main");
  Node& cover = Drive().Open("ui/challenge/ChallengeLoadingPanel");
  Drive().Frames(2);
  std::vector<Part> parts = SkyParts(cover);
  parts.push_back({"the words", {TextArea(cover.At("Label"))}});
  ExpectComposed(cover, parts);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LoadingScreenShapesTest, kEveryShape, ShapeName);

// A window may change its shape while the game loads.
TEST_F(LoadingScreenTest, ThePictureFollowsAWindowThatChangesItsShape) {
  options.screenSize = {720, 1280};
  Start();
  WaitForScene("Loading");
  Drive().Resize({1536, 2048});
  Drive().Frames(1);
  ExpectTheLoadingScreenComposed();
}

}  // namespace
}  // namespace Quarvel
