// The fixture of the tests that play the real game (see docs/testing.md).
//
// A step that cannot be done (a button out of reach, a wait that runs out) ends the test, and says what was on screen.
#pragma once

#include <gmock/gmock.h>

#include <source_location>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Quarvel {

/// The three shapes that every screen must hold at, for tests that take a shape as their parameter, and the name that
/// each gives its test.
inline const auto kEveryShape = testing::Values(Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{1536, 2048});
inline std::string ShapeName(const testing::TestParamInfo<Vec2>& shape) {
  return fmt::format("{}x{}", static_cast<int>(shape.param.x), static_cast<int>(shape.param.y));
}

class GameTest : public testing::Test {
 public:
  ~GameTest() override;

 protected:
  using Place = std::source_location;

  /// Virtual seconds after which a wait gives up.
  static constexpr double kPatience = 30;

  struct HostCall {
    std::string name;
    std::string text;
  };
  struct Sound {
    std::string name;  ///< The clip's file name without its extension, such as "fx_Btn".
    float volume = 1;
  };

  GameTest();

  // Before the start.

  /// Searches tests/fixtures/`folder` before the game's assets, and before the folders added earlier.
  void UseFixtures(const std::filesystem::path& folder);
  /// An asset of this test alone, which hides any other of that path: `WriteAsset("levels/lv_1.json", "{")`.
  void WriteAsset(const std::filesystem::path& path, std::string_view content) { m_assets.Write(path, content); }

  // Starting and stopping. A date is a local time like "2026-01-05T12:00:00"; without one, the clock goes on from
  // where it stopped, at first from that Monday noon. Starting a game that is running closes it first.

  /// Runs the first frame.
  void Start(const std::string& date = {});
  /// Runs until the main scene is up.
  void StartInMainScene(const std::string& date = {}, Place place = Place::current());
  /// The engine and the game's components with no scene, for a test that builds its own.
  void StartEmpty(const std::string& date = {});
  /// Closes the game and plays from its launch to the main scene again, on the same save.
  void Restart(const std::string& date = {}, Place place = Place::current()) { StartInMainScene(date, place); }
  /// Closes the game as closing its window does.
  void Stop();

  // Playing. Taps, drags and the rest are the driver's: `Drive().Drag(from, to)`.

  Driver& Drive();
  void Wait(double seconds) { Drive().Wait(seconds); }
  /// Runs frames until the condition holds, and returns the seconds that took.
  double WaitUntil(const std::function<bool()>& condition, double seconds = kPatience, Place place = Place::current());
  double WaitForScreen(std::string_view screen, Place place = Place::current());
  double WaitForScene(std::string_view scene, Place place = Place::current());
  /// Taps a button, given its name, "Screen/name" or its text, as soon as it is within reach.
  void Press(std::string_view button, Place place = Place::current());

  bool VideoPlaying() const { return Runtime::Instance().Cover() != nullptr; }
  /// Sits the host's video out, or closes it early; by the end the game has had the host's answer.
  void FinishVideo(Place place = Place::current());
  void CloseVideo(Place place = Place::current());

  // Looking.

  static std::string Scene() { return World::Instance().Scene().name; }
  static bool Shows(std::string_view screen);
  /// Some text in view contains `part`.
  static bool HasText(std::string_view part);
  static bool CanPress(std::string_view button) { return Driver::FindButton(button).has_value(); }
  /// A node anywhere in the game, by a path as for `Node::Find`. Throws when missing.
  static Node& NodeAt(std::string_view path) { return World::Instance().Root().At(path); }
  /// The first text on or below that node.
  static std::string TextAt(std::string_view path);

  // The save, whether the game is running or not. The game reads most values only when it starts.

  void SetPref(std::string_view key, Store::Value value);
  bool HasPref(std::string_view key) { return StoredValue(key).has_value(); }
  /// `Pref("Coin")`, `Pref<double>(...)`, `Pref<std::string>(...)`. Throws for a missing value or one of another kind.
  template <class T = std::int64_t>
  T Pref(std::string_view key) {
    const std::optional<Store::Value> value = StoredValue(key);
    if (value && std::holds_alternative<T>(*value)) return std::get<T>(*value);
    throw std::runtime_error(fmt::format("the save's \"{}\" is {}", key, value ? "of another kind" : "missing"));
  }

  // What has been heard since the test began. Clear a list to listen afresh.

  /// The texts of the calls of that name, in order.
  std::vector<std::string> HostCalls(std::string_view name) const;
  int TimesPlayed(std::string_view sound) const;

  std::vector<HostCall> hostCalls;
  std::vector<Sound> sounds;
  /// Any error that the test does not take with `log.TakeErrors` fails it.
  LogCapture log;

  /// For the next start: seed, screen size, debug flag, and `prepare` to add a test's own components.
  Game::Options options;

 private:
  void Launch(Game::Options launchOptions, const std::string& date);
  void ListenTo(Runtime& runtime);
  double Await(const std::function<bool()>& condition, std::string_view what, double seconds, Place place);
  void AwaitVideoEnd(Place place);
  std::optional<Store::Value> StoredValue(std::string_view key);

  TempFolder m_data;
  TempFolder m_assets;
  std::int64_t m_localMs = ParseLocalTime(Driver::kDefaultDate);
  Object m_listener;
  std::optional<Driver> m_driver;
};

}  // namespace Quarvel
