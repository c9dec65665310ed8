// One run of the game: owns its state and runs its frames. It needs no window; the player's program, the driver and
// the tests each make one, feed it pointer events and time, and draw it when they want to. One exists at a time.
//
// A frame: host messages, finished loads, pointer events, physics steps, OnFrame, tweens, routines, OnLateFrame;
// then destroyed nodes are freed and the frame's writes are committed. Waiting OnFirstFrame calls run before the
// pointer events, the steps and OnLateFrame, so nothing is tapped or drawn before its first frame.
#pragma once

#include <filesystem>

#include "engine/base/HostLink.h"
#include "engine/base/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/store/Store.h"

namespace Quarvel {

class Runtime : public Object {
 public:
  struct Options {
    /// Where save.db lies; empty for a save that lives in memory only.
    std::filesystem::path dataFolder;
    /// Searched before the default folders: tests put their fixtures here.
    std::vector<std::filesystem::path> extraAssetFolders;
    glm::ivec2 screenSize{720, 1280};
    std::uint64_t seed = 1;
    /// The local wall clock in milliseconds, given the real seconds run so far. Without it, the machine's clock.
    std::function<std::int64_t(double)> localClock;
  };

  explicit Runtime(Options options);
  /// Raises `leaving`, destroys every node and commits the save.
  ~Runtime() override;

  /// Throws when no game is running.
  static Runtime& Instance();

  void Frame(double realSeconds);

  /// Pixels.
  glm::ivec2 ScreenSize() const { return m_options.screenSize; }
  void SetScreenSize(glm::ivec2 size);

  /// Lets the host cover the game, as for a video: game time stands still, and only components inside `cover` get
  /// frames and pointers. Real time goes on. Ends when `cover` is destroyed.
  void SuspendBehind(Node& cover) { m_cover = cover; }
  Node* Cover() const { return m_cover.Get(); }

  const Options& GetOptions() const { return m_options; }

  Store store;
  HostLink host;
  ComponentRegistry components;
  /// For the game's rules. Effects that only show keep their own generator, so that drawing never changes a run.
  Random random;
  /// What the window's loop aims for.
  int targetFrameRate = 60;
  /// The share of the screen's pixels, in each direction, at which the 3D scene is drawn before it is stretched over
  /// the screen: below 1 for a weak device. The screens over it stay sharp.
  float resolutionScale = 1;

  /// At the start of every frame, for services that poll.
  Signal<> frameBegan;
  /// The window has lost the player (minimised), or the game is about to close: the moment to save.
  Signal<> leaving;

 private:
  Options m_options;
  Handle<Node> m_cover;
};

inline Random& Rng() { return Runtime::Instance().random; }
/// Pixels.
inline Vec2 ScreenSize() { return Runtime::Instance().ScreenSize(); }

}  // namespace Quarvel
