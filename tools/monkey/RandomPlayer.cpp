/*
 * Run writes a save, launches the game on it, then alternates Act and Check until the actions are
 * spent, with ReachALevel in between and at the end. Act draws one weighted action, and its text
 * goes to Note before it is carried out, so a failure lists the action that led to it. Check reads
 * the store of the running game and compares it with the values of the check before. Whatever
 * breaks a rule ends in Fail, which throws. The player, Homeward and the seeds of the games all
 * draw from m_random, so an added or dropped draw changes everything after it.
 */
#include "monkey/RandomPlayer.h"

#include <fmt/ranges.h>

#include "challenge/hrd/HrdCar.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "host/HostProtocol.h"
#include "monkey/Homeward.h"
#include "play/Car.h"

namespace Quarvel::Monkey {
namespace {

constexpr std::size_t kRecentActions = 24;
constexpr std::int64_t kHourMs = 3'600'000;
constexpr std::int64_t kDayMs = 24 * kHourMs;

/// The three shapes that the game is made for, at their own sizes and at others.
constexpr glm::ivec2 kScreens[] = {{720, 1280}, {1536, 2048}, {1080, 2340}, {360, 640}, {768, 1024}, {1440, 3120}};

/// Host messages that arrive when nothing asked for them. Their texts are sound: damaged ones are for another check.
struct StrayMessage {
  const char* name;
  const char* text;
};
// Rows are picked at random, so a name with two rows, such as kTouchEnd, comes up twice as often
// as one with a single row. One touch lies outside every size in kScreens.
constexpr StrayMessage kStrayMessages[] = {
    {HostMessageName::kVideoWatched, ""},
    {HostMessageName::kVideoFailed, ""},
    {HostMessageName::kLoggedIn, ""},
    {HostMessageName::kLoggedIn, "{\"code\": 7}"},
    {HostMessageName::kUserInfo, R"({"nickName": "小明", "avatarUrl": "http://127.0.0.1:9/a.png"})"},
    {HostMessageName::kTouchEnd, R"({"x": 100, "y": 200})"},
    {HostMessageName::kTouchEnd, R"({"x": -5, "y": 99999})"},
    {HostMessageName::kAgreeSubscribe, ""},
    {HostMessageName::kRefuseSubscribe, ""},
    {HostMessageName::kTest, "1"},
    {"NoSuchMessage", ""},
};

// A missing key and a value of another type both give the fallback. It reads the running game's
// store, so it needs a launched game.
std::int64_t StoredInt(std::string_view key, std::int64_t otherwise) {
  const std::optional<Store::Value> value = Runtime::Instance().store.Get(key);
  return value && std::holds_alternative<std::int64_t>(*value) ? std::get<std::int64_t>(*value) : otherwise;
}

std::string Point(Vec2 point) { return fmt::format("{:.0f} {:.0f}", point.x, point.y); }

}  // namespace

/// Hears the log, to name the first error in the failure.
struct RandomPlayer::Watch {
  // The listener holds this, so the object must stay at one address and take the listener away
  // when it dies. That is why it cannot be copied and why the player keeps it behind a pointer.
  Watch() {
    Log::SetListener([this](Log::Level level, std::string_view text) {
      if (level == Log::Level::Error && firstError.empty()) firstError = text;
    });
  }
  ~Watch() { Log::SetListener(); }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  std::string firstError;
};

// The seed is read from m_settings, since the parameter has been moved from by then; this relies
// on m_settings being declared before m_random. The watch exists before the first Launch, so
// errors at start are heard too.
RandomPlayer::RandomPlayer(Settings settings)
    : m_settings(std::move(settings)),
      m_random(m_settings.seed),
      m_localMs(ParseLocalTime(Driver::kDefaultDate)),
      m_watch(std::make_unique<Watch>()) {}

// Defined here because unique_ptr needs the complete Watch to destroy it, and the header only
// declares it.
RandomPlayer::~RandomPlayer() = default;

// Carries reachEvery as well, because each way back draws from the same random source and shifts
// all later choices. The trace and the folder steer no choice and are left out.
std::string RandomPlayer::ReplayCommand(const Settings& settings) {
  return fmt::format("quarvel-monkey play --save {} --seed {} --actions {} --reach-every {}", NameOf(settings.save),
                     settings.seed, settings.actions, settings.reachEvery);
}

RunReport RandomPlayer::Run() {
  WriteSave(m_settings.save, m_settings.folder);
  Launch();
  // The baselines come from the launched game, so the first Check can fail only on a logged error
  // or on negative coins.
  m_startLevel = m_level = StoredInt("LevelSign", 1);
  m_startMedals = m_medals = StoredInt("MedalSign", 0);
  Check();
  while (m_report.actions < m_settings.actions) {
    Act();
    ++m_report.actions;
    Check();
    // reachEvery must not be zero, as it divides. With 1000 actions and 300 here, the way back is
    // sought after 300, 600 and 900, and once more after the loop.
    if (m_report.actions % m_settings.reachEvery == 0) ReachALevel();
  }
  ReachALevel();
  m_report.levelsGained = static_cast<int>(m_level - m_startLevel);
  m_report.medalsGained = static_cast<int>(m_medals - m_startMedals);
  m_driver.reset();
  return m_report;
}

void RandomPlayer::Launch(std::int64_t awayMs) {
  Game::Options options;
  options.dataFolder = m_settings.folder;
  options.seed = m_random.Next();
  // Size and clock are read from the old game, so this must come before the reset. A restart thus
  // keeps the last resize and any shifted date; the first launch takes 720 by 1280 and the default
  // date, and ignores awayMs.
  options.screenSize = m_driver ? Runtime::Instance().ScreenSize() : kScreens[0];
  if (m_driver) m_localMs = Time::LocalMs() + awayMs;
  m_driver.reset();
  m_driver.emplace(std::move(options), m_localMs);
}

void RandomPlayer::Note(std::string action) {
  if (m_settings.trace)
    fmt::print(stderr, "{} [{} x{}] {}\n", m_report.actions, View::Screens(), Time::Scale(), action);
  m_recent.push_back(std::move(action));
  if (m_recent.size() > kRecentActions) m_recent.pop_front();
}

// The braces fix the order of the two draws, x before y; as plain function arguments their order
// would be open, and a seed could play differently elsewhere.
Vec2 RandomPlayer::AnyPoint() {
  const Vec2 size = ScreenSize();
  return {m_random.Float(0, size.x), m_random.Float(0, size.y)};
}

void RandomPlayer::Act() {
  Driver& driver = *m_driver;
  // One time in five a playing video is ignored and any action may fall on it.
  if (Runtime::Instance().Cover() && m_random.Chance(0.8f)) return AnswerVideo();
  // The bounds below are running totals in thousandths: under 400 is 40% presses, 400 to 599 is
  // 20% swipes, and 982 to 999 leaves 1.8% for the date. Widening one band takes from its
  // neighbour unless the later bounds move too.
  const int roll = m_random.Int(0, 999);
  if (roll < 400) return PressSomething();
  if (roll < 600) return SwipeACar();
  if (roll < 660) {
    const Vec2 point = AnyPoint();
    Note("tap " + Point(point));
    return driver.Tap(point);
  }
  if (roll < 700) {
    std::vector<View::Target> buttons = View::Buttons();
    // The test for an empty list guards Pick, which has nothing to choose from then.
    return DoubleTap(m_random.Chance(0.5f) || buttons.empty() ? AnyPoint() : m_random.Pick(buttons).rect.Center());
  }
  if (roll < 760) {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const int frames = m_random.Int(1, 30);
    Note(fmt::format("drag {} {} over {} frames", Point(from), Point(to), frames));
    return driver.Drag(from, to, frames);
  }
  if (roll < 790) {
    const Vec2 centre = AnyPoint();
    const float from = m_random.Float(20, 600);
    const float to = m_random.Float(20, 600);
    Note(fmt::format("pinch {} {:.0f} {:.0f}", Point(centre), from, to));
    return driver.Pinch(centre, from, to);
  }
  if (roll < 805) {
    const Vec2 point = AnyPoint();
    const float notches = static_cast<float>(m_random.Int(-5, 5));
    Note(fmt::format("wheel {} {}", Point(point), notches));
    return driver.Wheel(point, notches);
  }
  if (roll < 935) {
    // Mostly a moment, now and then long enough for a timer to run out.
    const double seconds = m_random.Chance(0.9f) ? m_random.Float(0.02f, 1.5f) : m_random.Float(2, 40);
    Note(fmt::format("wait {:.2f}", seconds));
    return driver.Wait(seconds);
  }
  if (roll < 965) return SendStrayMessage();
  if (roll < 977) return Resize();
  if (roll < 982) return Restart();
  return ChangeDate();
}

void RandomPlayer::PressSomething() {
  std::vector<View::Target> buttons = View::Buttons();
  if (buttons.empty()) {
    Note("wait for a button");
    return m_driver->Wait(0.2);
  }
  const View::Target& target = m_random.Pick(buttons);
  // Now and then off its centre, as a finger lands.
  const Vec2 size = target.rect.max - target.rect.min;
  // The offset is at most 0.4 of each side, so the point stays within the button: at 100 by 50, no
  // more than 40 across and 20 up or down.
  const Vec2 point = target.rect.Center() + Vec2{m_random.Float(-0.4f, 0.4f), m_random.Float(-0.4f, 0.4f)} * size;
  Note(fmt::format("press {}/{} at {}", target.screen, target.name, Point(point)));
  m_driver->Tap(point);
  if (m_random.Chance(0.5f)) m_driver->Wait(m_random.Float(0.05f, 0.8f));
}

void RandomPlayer::SwipeACar() {
  // Mostly along the car's axis, as a player who has learnt the rule swipes; now and then any way at all.
  struct Piece {
    Vec3 position;
    MoveType axis;
  };
  std::vector<Piece> pieces;
  Node& scene = World::Instance().Scene();
  for (const Car* car : scene.GetAllBelow<Car>()) {
    // Plain pointers will do here, unlike in Homeward: positions and axes are copied out, and no
    // frame runs until the drag.
    if (car->parkState == CarParkState::InPark) pieces.push_back({car->Position() + kUp, car->canMove});
  }
  for (const Hrd::HrdCar* car : scene.GetAllBelow<Hrd::HrdCar>()) {
    pieces.push_back({car->GetNode().Position(), car->GetMoveType()});
  }
  // Dereferences the main camera, so it may be called only behind the test for one below.
  const auto onScreen = [](Vec3 point) { return View::Flipped(Camera::Main()->WorldToScreen(point)); };
  Vec2 from = AnyPoint();
  // The small nudge gives a zero vector a direction, since normalizing it would have none. The
  // same nudge below covers an axis that points straight at the camera and shrinks to one point on
  // screen.
  Vec2 way = Normalized(Vec2{m_random.Float(-1, 1), m_random.Float(-1, 1)} + Vec2{1e-3f, 0});
  if (!pieces.empty() && Camera::Main()) {
    const Piece& piece = m_random.Pick(pieces);
    from = onScreen(piece.position);
    // The other quarter of the swipes still start on the piece but keep the random direction.
    if (m_random.Chance(0.75f)) {
      const Vec3 along =
          (piece.axis == MoveType::Horizontal ? kRight : kForward) * (m_random.Chance(0.5f) ? 1.f : -1.f);
      way = Normalized(onScreen(piece.position + along) - from + Vec2{1e-3f, 0});
    }
  }
  const Vec2 to = from + way * m_random.Float(30, 220);
  const int frames = m_random.Int(2, 8);
  Note(fmt::format("swipe from {} to {} over {} frames", Point(from), Point(to), frames));
  m_driver->Drag(from, to, frames);
}

void RandomPlayer::DoubleTap(Vec2 point) {
  Note("double tap " + Point(point));
  m_driver->Tap(point);
  m_driver->Tap(point);
}

void RandomPlayer::AnswerVideo() {
  // Without a close button in view this falls through to watching, so Press is not asked for a
  // button that is not there.
  if (m_random.Chance(0.5f) && Driver::FindButton("Btn_CloseVideo")) {
    Note("close the video");
    return m_driver->Press("Btn_CloseVideo");
  }
  const double seconds = m_random.Float(0.5f, 12);
  Note(fmt::format("watch the video for {:.1f} s", seconds));
  m_driver->Wait(seconds);
}

void RandomPlayer::SendStrayMessage() {
  const StrayMessage& message = m_random.Pick(kStrayMessages);
  Note(fmt::format("host message {} {}", message.name, message.text));
  m_driver->SendHostMessage(message.name, message.text);
}

void RandomPlayer::Resize() {
  const glm::ivec2 size = m_random.Pick(kScreens);
  Note(fmt::format("resize {}x{}", size.x, size.y));
  m_driver->Resize(size);
}

void RandomPlayer::Restart() {
  // Half of the restarts follow at once; the others leave up to 14,400 seconds, which is four
  // hours.
  const double away = m_random.Chance(0.5f) ? 0 : m_random.Float(1, 4 * 3600);
  Note(fmt::format("restart after {:.0f} s", away));
  Launch(std::llround(away * 1000));
  ++m_report.restarts;
}

void RandomPlayer::ChangeDate() {
  // Mostly on to a later day, as time passes between two sittings; sometimes back, as a player who sets the clock does.
  constexpr std::int64_t kShifts[] = {kDayMs, kDayMs, kDayMs, 7 * kDayMs, kHourMs, 12 * kHourMs, -kDayMs, -kHourMs};
  const std::int64_t shift = m_random.Pick(kShifts);
  // Every shift is a whole number of hours, so the division loses nothing: seven days print as
  // 168, a day back as -24.
  Note(fmt::format("move the clock by {} h", shift / kHourMs));
  m_driver->ShiftClock(shift);
}

void RandomPlayer::Check() {
  for (const std::string& screen : View::Screens()) m_report.screensSeen.insert(screen);
  m_report.scenesSeen.insert(World::Instance().Scene().name);
  // The count comes from the driver and the text from the watch, which keeps only the first error.
  if (m_driver->Errors() > 0) Fail("an error was logged: " + m_watch->firstError);
  // Coins may fall, as they can be spent, so they are held only against zero and not against the
  // last check.
  const std::int64_t coins = StoredInt("CoinSign", 0);
  if (coins < 0) Fail(fmt::format("the coins fell to {}", coins));
  const std::int64_t level = StoredInt("LevelSign", 1);
  if (level < m_level) Fail(fmt::format("the level fell from {} to {}", m_level, level));
  const std::int64_t medals = StoredInt("MedalSign", 0);
  if (medals < m_medals) Fail(fmt::format("the medals fell from {} to {}", m_medals, medals));
  // Stored after the comparisons, so a fall is measured against the check just before, and Run
  // takes its gains from here.
  m_level = level;
  m_medals = medals;
}

void RandomPlayer::ReachALevel() {
  Note("find the way back to a level from: " + DescribeView());
  // A fresh one each time, so StepsTaken counts this way back alone.
  Homeward homeward(*m_driver, m_random);
  if (!homeward.ReachLevel()) Fail("no level is within reach; " + DescribeView());
  m_report.longestWayBack = std::max(m_report.longestWayBack, homeward.StepsTaken());
  // The way back plays the game too, yet counts as no action, so the save is checked once more
  // here.
  Check();
}

void RandomPlayer::Fail(const std::string& what) const {
  throw std::runtime_error(fmt::format("{}\n  at action {} of: {}\n  in view: {}\n  last actions:\n    {}", what,
                                       m_report.actions, ReplayCommand(m_settings), DescribeView(),
                                       fmt::join(m_recent, "\n    ")));
}

}  // namespace Quarvel::Monkey
