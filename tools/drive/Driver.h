// Plays the real game with no window, on a virtual clock of 60 frames a second (see docs/driver.md).
// Points are pixels from the top-left corner. Gestures go through the real input path, and run the frames they take.
#pragma once

#include "app/Game.h"
#include "drive/View.h"
#include "engine/render/Bitmap.h"

namespace Quarvel {

class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr const char* kDefaultDate = "2026-01-05T12:00:00";

  /// Of one drawn frame, or the medians over the frames of a `Bench`.
  struct Measures {
    double frameMs = 0;
    double logicMs = 0;
    /// The processor time that the logic took on its thread: what it costs, whatever else the machine runs.
    double logicCpuMs = 0;
    int drawCalls = 0;
    int triangles = 0;
    /// The most of any one pass: shadows, scene or screens.
    int passCalls = 0;
    int passTriangles = 0;
  };

  /// Starts the game and runs its first frame, with the local wall clock at `localMs`.
  Driver(Game::Options options, std::int64_t localMs);
  ~Driver();

  void Frames(std::int64_t count);
  void Wait(double seconds);

  void Tap(Vec2 point);
  /// Presses, moves over `frames` frames, and releases.
  void Drag(Vec2 from, Vec2 to, int frames = kGestureFrames);
  /// Two fingers, left and right of `centre`, from one distance apart to another.
  void Pinch(Vec2 centre, float from, float to);
  void Wheel(Vec2 point, float notches);
  /// Taps the front reachable button of that name, or "Screen/name", or text. Throws when there is none.
  void Press(std::string_view button);
  static std::optional<View::Target> FindButton(std::string_view button);

  void SendHostMessage(std::string name, std::string text = {});
  void Resize(glm::ivec2 size);
  /// Moves the local wall clock, as a player who sets the phone's date does; game time goes on as before.
  void ShiftClock(std::int64_t milliseconds);
  /// Clones a template over everything else; on a canvas of its own when the scene has none.
  Node& Open(std::string_view address);
  void LoadScene(const std::string& address);

  /// Saves the screen as a PNG file. Nothing is drawn, and no GL is set up, but by this and `Bench`.
  void Shot(const std::filesystem::path& file);
  Bitmap Picture();
  /// With `whole`, every frame draws all of the scene and not only what has changed: the worst case.
  Measures Bench(int frames, bool whole = false);
  /// While `into` is set, every frame runs as in `Bench`, and its measures are added there. Null ends it.
  void Record(std::vector<Measures>* into, bool whole = false);

  /// Errors logged or caught since this game started.
  int Errors() const { return Log::ErrorCount() - m_earlierErrors; }

  /// When set, hears each outermost call to this driver as the command line that repeats it in quarvel-drive. Calls
  /// that have no such line throw.
  std::function<void(const std::string&)> transcript;

 private:
  static constexpr int kGestureFrames = 6;

  struct Stroke {
    Vec2 from;
    Vec2 to;
  };
  struct Display;
  class Noted;

  /// One finger for each stroke.
  void Gesture(const std::vector<Stroke>& strokes, int frames);
  Display& GetDisplay();
  Measures DrawnFrame(bool whole);

  int m_earlierErrors = Log::ErrorCount();
  int m_depth = 0;  ///< Of calls to this driver, so that only the outermost is noted.
  /// Added to the local wall clock; shared with the clock that the game reads.
  std::shared_ptr<std::int64_t> m_clockShift = std::make_shared<std::int64_t>(0);
  Game m_game;
  std::unique_ptr<Display> m_display;
  std::vector<Measures>* m_record = nullptr;
  bool m_recordWhole = false;
};

/// "2026-01-05T12:00:00" as milliseconds of the local wall clock. Throws for anything else.
std::int64_t ParseLocalTime(const std::string& text);

}  // namespace Quarvel
