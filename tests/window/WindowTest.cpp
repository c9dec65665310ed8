// The real window, on a real X server, under a real mouse.
#include <SDL.h>

#include <csignal>
#include <future>
#include <mutex>

#include "Desktop.h"
#include "engine/window/Window.h"
#include "support/GameTest.h"
#include "support/LotTest.h"
#include "support/PointerProbe.h"

namespace Quarvel {
namespace {

using testing::HasSubstr;

// The third case has two pixels to a unit: the game takes 600 of 2000 pixels, which is 300 of 1000
// units, so each side bar is 350 units wide. In the fourth, 1000 of 1200 units leave bars of 100
// above and below. The game's top-left corner maps to (0, height), because screen points count
// upwards from the bottom.
TEST(ViewportTest, BarsAppearOnlyOutsideTheAspectsAndPointsFollow) {
  const struct {
    glm::ivec2 units, pixels, size;
    Vec2 topLeft;  ///< The game's top-left corner, in window units.
  } cases[] = {
      {{540, 960}, {540, 960}, {540, 960}, {0, 0}},
      {{540, 960}, {1080, 1920}, {1080, 1920}, {0, 0}},
      {{1000, 400}, {2000, 800}, {600, 800}, {350, 0}},
      {{420, 1200}, {420, 1200}, {420, 1000}, {0, 100}},
  };
  for (const auto& [units, pixels, size, topLeft] : cases) {
    const Viewport viewport(units, pixels);
    EXPECT_EQ(viewport.size, size);
    EXPECT_EQ(viewport.ToScreen(topLeft), Vec2(0, size.y));
    EXPECT_EQ(viewport.ToScreen(Vec2{units} / 2.0f), Vec2{size} / 2.0f);
  }
}

/// Runs the window's loop in this process and plays `player` on another thread, until `done` holds.
void RunUntil(Window& window, const Action& player, const std::function<bool()>& done, double giveUpSeconds = 30) {
  const Object owner;
  Runtime::Instance().frameBegan.Connect(owner, [&] {
    // Checked at the start of a frame, on the loop's thread. The limit is a reading of the real
    // clock, not a span counted from this call, and reaching it only ends the loop: the test must
    // still check its result afterwards.
    if (done() || Time::Now(Clock::Real) > giveUpSeconds) {
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    }
  });
  auto played = std::async(std::launch::async, player);
  window.Run(Runtime::Instance());
  // Waits for the player to finish, and rethrows here what it threw on its own thread.
  played.get();
}

/// Runs the window's loop in this process, on a screen that is one large pad.
class WindowTest : public GameTest {
 public:
  // Stops the game while the window and the display still exist; the members are destroyed only
  // after this body.
  ~WindowTest() override { Stop(); }

 protected:
  WindowTest() {
    // The game's screen must match the window's viewport before it starts, or points from the
    // mouse would not land where the probe expects them.
    options.screenSize = window.GetViewport().size;
    WriteAsset("Pad.xml", R"(<node stretch="all"><Shape blocksPointer="true"/></node>)");
    StartEmpty();
    probe = Drive().Open("Pad").Add<PointerProbe>();
  }

  void RunUntil(const Action& player, const std::function<bool()>& done) { Quarvel::RunUntil(window, player, done); }

  // SDL copies the event into its queue and accepts it from another thread, so a player may post a
  // temporary.
  static void Post(SDL_Event event) { SDL_PushEvent(&event); }

  // Declared before the window, since it sets the display that the window opens on. Destruction
  // runs the other way, so the window closes before its server ends.
  Desktop desktop;
  Window window{"Quarvel"};
  Handle<PointerProbe> probe;
};

// At 700x400 the game keeps 300x400, which leaves a bar of 200 on each side. The first drag starts
// at x = 100, on the left bar. The second runs from (250, 100) to (350, 300), which is (50, 300)
// to (150, 100) once 200 is taken from x and y is counted from the bottom.
TEST_F(WindowTest, TheMouseDragsAndScrollsInAResizedWindowWithBars) {
  EXPECT_EQ(window.GetViewport().size, glm::ivec2(360, 640));
  const auto player = [&] {
    desktop.OnWindow("windowmove %1 0 0 windowsize --sync %1 700 400 sleep 0.5");
    desktop.Drag({100, 100}, {300, 100});
    desktop.Drag({250, 100}, {350, 300});
    desktop.OnWindow("mousemove --window %1 350 200 mouseup 1 click --window 0 4");
  };
  // The scroll is the player's last action, so by the time a notch is seen both drags have been
  // through the loop.
  RunUntil(player, [&] { return probe->notches != 0; });

  EXPECT_EQ(ScreenSize(), Vec2(300, 400));
  ASSERT_EQ(probe->drags.size(), 1u) << "the drag that began on a bar does not count";
  EXPECT_EQ(probe->drags[0].pressPosition, Vec2(50, 300));
  EXPECT_EQ(probe->drags[0].position, Vec2(150, 100));
  EXPECT_EQ(probe->notches, 1);
}

// The fingers are at a quarter and three quarters of a window 360 wide, so at 90 and 270, which is
// 180 apart. Their ids differ only above the low 32 bits: cut to 32 bits, both would be 0 and pass
// for one finger.
TEST_F(WindowTest, TwoTouchesAreTwoFingers) {
  const auto player = [] {
    Post({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 5, .fingerId = 1LL << 40, .x = 0.25f, .y = 0.5f}});
    Post({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 5, .fingerId = 2LL << 40, .x = 0.75f, .y = 0.5f}});
  };
  RunUntil(player, [&] { return !probe->spreads.empty(); });
  EXPECT_THAT(probe->spreads, testing::Contains(180));
}

TEST_F(WindowTest, OutOfSightTheGameSavesAndStandsStill) {
  std::atomic<bool> left = false;
  std::atomic<int> framesSinceLeaving = 0;
  Runtime::Instance().leaving.Connect(*probe, [&] { left = true; });
  const auto player = [&] {
    // With no commands this is the search alone, which prints the window's id. It is taken now
    // because the search looks only for visible windows and would not find this one once it is
    // unmapped.
    const std::string id = desktop.OnWindow("");
    desktop.OnWindow("windowunmap %1");
    EXPECT_TRUE(Eventually([&] { return left.load(); }));
    // Long enough for many frames, had the loop gone on drawing; the counter must still be zero
    // after it.
    Process({"sleep", "0.3"}).Wait();
    EXPECT_EQ(framesSinceLeaving, 0);
    Process({"xdotool", "windowmap", std::to_string(std::stol(id))}).Wait();
  };
  // Called once a frame, so it counts frames, but only those after `left` is set; the loop ends on
  // the third.
  RunUntil(player, [&] { return left && ++framesSinceLeaving > 2; });
  EXPECT_GT(framesSinceLeaving, 2);
  // The handler on `leaving` refers to `left`, a local of this test, so the game is stopped before
  // that goes out of scope.
  Stop();
}

/// A new player's first level, in the real window.
class FirstLevelTest : public LotTest {
 public:
  ~FirstLevelTest() override { Stop(); }

 protected:
  FirstLevelTest() { options.screenSize = window.GetViewport().size; }

  Desktop desktop;
  Window window{"Quarvel"};
};

// The game's thread finds each car and where to drag it; the player's thread drags there with the mouse, and waits for
// the car to leave before it asks for the next.
TEST_F(FirstLevelTest, ARealMouseWinsIt) {
  // One direction for each car, in the order in which the cars are to leave; the count is checked
  // against the lot below.
  constexpr Vec3 kWays[] = {kRightwards, kDownwards, kRightwards, kUpwards};
  constexpr float kDragPixels = 40;
  constexpr Vec3 kRoof{0, 1.6f, 0};
  constexpr double kGiveUpSeconds = 90;
  StartInMainScene();
  const int cars = TheLot().CarsLeft();
  ASSERT_EQ(cars, std::ssize(kWays));

  std::mutex mutex;
  // A slot for one swipe, given by the game's thread and taken by the player's. The mutex guards
  // it.
  std::optional<std::pair<glm::ivec2, glm::ivec2>> next;
  int asked = 0;
  std::atomic<int> carsLeft = cars;
  const Object owner;
  Runtime::Instance().frameBegan.Connect(owner, [&] {
    carsLeft = Lot::Current() ? Lot::Current()->CarsLeft() : 0;
    const std::lock_guard lock(mutex);
    const int step = cars - carsLeft;
    // `step` is the number of cars gone. With one of four gone it is 1, and a swipe is offered
    // only while `asked` is still 1; offering it makes `asked` 2, so no second swipe follows until
    // another car leaves.
    if (asked > step || step >= cars || !Lot::Current()) return;
    const auto waiting = [](const Car* car) { return car->courseAlive && car->parkState == CarParkState::InPark; };
    const std::vector<Car*> parked = TheLot().Cars();
    const auto car = std::ranges::find_if(parked, waiting);
    // Nothing may be moving, so that the point worked out now still holds when the mouse gets
    // there.
    const bool still = std::ranges::none_of(parked, [](const Car* other) { return other->UnderWay(); });
    if (car == parked.end() || !still) return;
    const Vec2 from = PointOf((*car)->Position() + Vec3{0, 1.6f, 0});
    // Projecting a second point, moved along the way, gives the direction as it looks on the
    // screen; it is then set to a fixed length, so perspective does not change how far the mouse
    // drags.
    const Vec2 to =
        from + Normalized(PointOf((*car)->Position() + Vec3{0, 1.6f, 0} + kWays[step]) - from) * kDragPixels;
    next.emplace(glm::round(from), glm::round(to));
    ++asked;
  });
  // A failed ASSERT returns from this lambda only, so the loop runs on until the time limit and
  // the checks after it still happen.
  const auto player = [&] {
    for (int step = 0; step < cars; ++step) {
      std::pair<glm::ivec2, glm::ivec2> swipe;
      ASSERT_TRUE(Eventually([&] {
        const std::lock_guard lock(mutex);
        if (!next) return false;
        // Empties the slot, so the same swipe is not taken twice.
        swipe = *std::exchange(next, std::nullopt);
        return true;
      })) << "no car to swipe at step "
          << step;
      desktop.Drag(swipe.first, swipe.second);
      ASSERT_TRUE(Eventually([&] { return carsLeft < cars - step; })) << "the car of step " << step << " stayed";
    }
  };
  RunUntil(
      window, player, [] { return Shows("WinPanel"); }, kGiveUpSeconds);

  EXPECT_TRUE(Shows("WinPanel"));
  EXPECT_EQ(carsLeft, 0);
}

TEST(ProgramTest, OpensItsWindowRefusesASecondCopyAndClosesOnSigterm) {
  const Desktop desktop;
  const TempFolder home;
  Process game({"env", "XDG_DATA_HOME=" + home.Path().string(), Process::Built("quarvel")});
  // Finding the window also makes sure that the first copy is up before the second starts.
  EXPECT_THAT(desktop.OnWindow("getwindowgeometry %1"), HasSubstr("360x640"));

  // The same folder that the first copy derives from XDG_DATA_HOME, which is why the two collide.
  Process second({Process::Built("quarvel"), "--data-dir", home / "quarvel"});
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Errors(), HasSubstr("already running"));

  game.Signal(SIGTERM);
  // Zero shows that the program handled the signal and left by itself; killed by it, the status
  // would be 128 + 15 = 143.
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_TRUE(exists(home / "quarvel/save.db"));
  EXPECT_FALSE(exists(home / "quarvel/save.db-wal")) << "a save that was closed has no log left";
}

TEST(ProgramTest, NeverRunsUnseenAndSaysWhyInOneLine) {
  const Desktop desktop;
  const TempFolder data;
  // This configuration names no font folder, so fontconfig has nothing to offer.
  data.Write("fonts.conf", "<fontconfig/>");
  const std::pair<std::string, const char*> cases[] = {
      {"--unset=DISPLAY", "no display"},
      {"DISPLAY=:none", "no display"},
      {"SDL_VIDEODRIVER=offscreen", "no display"},
      {"LIBGL_DRIVERS_PATH=/none", "OpenGL"},
      {"FONTCONFIG_FILE=" + (data / "fonts.conf").string(), "font"},
  };
  for (const auto& [setting, message] : cases) {
    // The setting is an argument of `env`, which is why the first case can be an option that
    // removes a variable and the others assignments.
    Process game({"env", setting, Process::Built("quarvel"), "--data-dir", data.Path()});
    EXPECT_EQ(game.Wait(), 1) << setting;
    // The classes that exclude a newline keep the prefix and the reason on one line, and the end
    // anchor makes it the last one.
    EXPECT_THAT(game.Errors(), testing::ContainsRegex(fmt::format("quarvel: [^\n]*{}[^\n]*\n$", message)));
  }
}

}  // namespace
}  // namespace Quarvel
