/*
 * Launches the game under a driver, steps it frame by frame until what a test waits for has
 * happened, and reads or writes its save. Every start goes through Launch, which first stops a
 * running game, and every wait goes through Await. The data folder and m_localMs belong to the
 * fixture and not to a run, so the save and the clock carry over from one start to the next.
 * Playing needs a started game, while the save can be reached either way.
 */
#include "support/GameTest.h"

#include <fmt/ranges.h>

#include "engine/audio/Mixer.h"

namespace Quarvel {
namespace {

/// Long enough for a screen to open, short enough not to press a button that comes for some other reason.
constexpr double kButtonPatience = 5;
// Bounds only the wait for a video to appear; its end gets the longer kPatience.
constexpr double kVideoPatience = 1;

std::string DescribeScreen() {
  std::vector<std::string> buttons;
  for (const View::Target& target : View::Buttons()) buttons.push_back(target.name);
  std::vector<std::string> texts;
  for (const View::Label& label : View::Texts()) texts.push_back(label.text);
  return fmt::format("  scene: {}\n  screens: {}\n  buttons: {}\n  texts: {}\n", World::Instance().Scene().name,
                     fmt::join(View::Screens(), ", "), fmt::join(buttons, ", "), fmt::join(texts, " | "));
}

}  // namespace

GameTest::GameTest() { options.dataFolder = m_data.Path(); }

GameTest::~GameTest() = default;

void GameTest::UseFixtures(const std::filesystem::path& folder) {
  const std::filesystem::path path = QUARVEL_FIXTURES / folder;
  if (!is_directory(path)) throw std::runtime_error("there is no folder " + path.string());
  // The newest folder goes to the front: after "a" and then "b" the order is b, a. Launch puts the
  // test's own assets before both.
  options.extraAssetFolders.insert(options.extraAssetFolders.begin(), path);
}

void GameTest::Start(const std::string& date) { Launch(options, date); }

void GameTest::StartInMainScene(const std::string& date, Place place) {
  Start(date);
  WaitForScene("Main", place);
  Drive().Frames(1);
}

// The first scene is cleared in a copy, so a later Start still opens the one in `options`.
void GameTest::StartEmpty(const std::string& date) {
  Game::Options empty = options;
  empty.firstScene.clear();
  Launch(empty, date);
}

void GameTest::Launch(Game::Options launchOptions, const std::string& date) {
  // Must come before the date is parsed: Stop stores the old run's clock in m_localMs and would
  // overwrite the new date.
  Stop();
  if (!date.empty()) m_localMs = ParseLocalTime(date);
  launchOptions.extraAssetFolders.insert(launchOptions.extraAssetFolders.begin(), m_assets.Path());
  // This takes the place of the copied hook, so it calls the one in `options` itself. The
  // listeners are connected first and thus also hear what the test's hook sets off.
  launchOptions.prepare = [this](Runtime& runtime) {
    ListenTo(runtime);
    if (options.prepare) options.prepare(runtime);
  };
  m_driver.emplace(std::move(launchOptions), m_localMs);
}

// Runs at each launch. The lists are not cleared, so calls and sounds add up over restarts.
void GameTest::ListenTo(Runtime& runtime) {
  runtime.host.call.Connect(m_listener, [this](const std::string& name, const std::string& text) {
    hostCalls.push_back({name, text});
  });
  Mixer::Instance().played.Connect(m_listener, [this](const AudioClip& clip, float volume) {
    sounds.push_back({clip.file.stem(), volume});
  });
}

void GameTest::Stop() {
  // The clock has to be read while the game still exists; the next launch goes on from it.
  if (m_driver) m_localMs = Time::LocalMs();
  m_driver.reset();
}

Driver& GameTest::Drive() {
  if (!m_driver) throw std::logic_error("the game has not been started");
  return *m_driver;
}

// The condition is tested before any frame runs, so one that already holds returns 0 and leaves
// the game untouched. Time is counted in frames, not by the wall clock: a limit of 1 second runs
// kFramesPerSecond frames, with a last test after the final one.
double GameTest::Await(const std::function<bool()>& condition, std::string_view what, double seconds, Place place) {
  Driver& driver = Drive();
  for (int frame = 0;; ++frame) {
    const double waited = static_cast<double>(frame) / Driver::kFramesPerSecond;
    if (condition()) return waited;
    if (waited >= seconds) break;
    driver.Frames(1);
  }
  // The place is handed down from the test's own call, so the message points at the line in the
  // test.
  throw std::runtime_error(fmt::format("\n{}:{}: waited {} s in vain for {}\n{}", place.file_name(), place.line(),
                                       seconds, what, DescribeScreen()));
}

double GameTest::WaitUntil(const std::function<bool()>& condition, double seconds, Place place) {
  return Await(condition, "the condition", seconds, place);
}

double GameTest::WaitForScreen(std::string_view screen, Place place) {
  return Await([&] { return Shows(screen); }, fmt::format("the screen {}", screen), kPatience, place);
}

double GameTest::WaitForScene(std::string_view scene, Place place) {
  return Await([&] { return Scene() == scene; }, fmt::format("the scene {}", scene), kPatience, place);
}

void GameTest::Press(std::string_view button, Place place) {
  // A button that is still popping up would slip from under the finger; one that never rests is tapped on the move.
  // Just after a tap that opened or closed something, the player is not yet aiming at what came under the finger.
  constexpr int kMostFramesToSettle = Driver::kFramesPerSecond / 2;
  std::optional<Rect> last;
  int frames = 0;
  // Keeps state between calls and relies on Await to call it once a frame. The first sighting
  // never counts as rest, because `last` is still empty: a button seen at A, then B, then B again
  // settles on the third call. Each call that finds it moved adds to `frames`, and past the limit
  // it is accepted while moving. Swallowed presses hold up the tap in either case.
  const auto settled = [&] {
    const std::optional<View::Target> target = Driver::FindButton(button);
    return target && (std::exchange(last, target->rect) == target->rect || ++frames > kMostFramesToSettle) &&
           !Input::SwallowsPresses();
  };
  Await(settled, fmt::format("the button {}", button), kButtonPatience, place);
  Drive().Press(button);
}

void GameTest::FinishVideo(Place place) {
  Await([this] { return VideoPlaying(); }, "a video", kVideoPatience, place);
  AwaitVideoEnd(place);
}

void GameTest::CloseVideo(Place place) {
  Press("Btn_CloseVideo", place);
  AwaitVideoEnd(place);
}

void GameTest::AwaitVideoEnd(Place place) {
  // The handle is tied to the video showing now, so a later one does not prolong the wait. If the
  // video has already gone, the wait ends at once.
  const Handle<Node> video = Runtime::Instance().Cover();
  Await([&] { return !video; }, "the video to end", kPatience, place);
  // Gives the game a frame to take in the host's answer.
  Drive().Frames(1);
}

bool GameTest::Shows(std::string_view screen) { return std::ranges::count(View::Screens(), screen) > 0; }

bool GameTest::HasText(std::string_view part) {
  return std::ranges::any_of(View::Texts(),
                             [&](const View::Label& label) { return label.text.find(part) != std::string::npos; });
}

std::string GameTest::TextAt(std::string_view path) {
  const std::vector<Text*> texts = NodeAt(path).GetAllBelow<Text>();
  if (texts.empty()) throw std::runtime_error(fmt::format("there is no text at {}", path));
  return texts.front()->text;
}

void GameTest::SetPref(std::string_view key, Store::Value value) {
  // A running game has its own store, which must be used so that game and test see the same
  // values. Otherwise a store is opened on the data folder just for this call.
  if (m_driver) {
    Runtime::Instance().store.Set(key, std::move(value));
  } else {
    Store(options.dataFolder).Set(key, std::move(value));
  }
}

std::optional<Store::Value> GameTest::StoredValue(std::string_view key) {
  return m_driver ? Runtime::Instance().store.Get(key) : Store(options.dataFolder).Get(key);
}

std::vector<std::string> GameTest::HostCalls(std::string_view name) const {
  std::vector<std::string> texts;
  for (const HostCall& call : hostCalls) {
    if (call.name == name) texts.push_back(call.text);
  }
  return texts;
}

int GameTest::TimesPlayed(std::string_view sound) const {
  return static_cast<int>(std::ranges::count(sounds, sound, &Sound::name));
}

}  // namespace Quarvel
