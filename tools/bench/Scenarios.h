// The scenes that the benchmark measures. Each plays the real game through the pointer, draws every frame and waits
// for it, and returns the lines of its report. Each is meant to run in a process of its own, so that what it loads
// is loaded for the first time, and the process's peak memory is its own.
#pragma once

#include "bench/Figures.h"

namespace Quarvel {

struct BenchSettings {
  glm::ivec2 screen{720, 1280};
  /// Frames of each whole redraw of a scene at rest.
  int restFrames = 300;
  /// A short run plays easy levels and skips the long waits: it proves that every scene can be measured.
  bool shortRun = false;
};

/// Plays a level from the launch: start-up, its build, its lot at rest and in play, the win and the next build.
std::string MeasureLot(const BenchSettings& settings, int level);
/// A finished city at the widest zoom, from the moment the scene is asked for.
std::string MeasureCity(const BenchSettings& settings);
/// The grid puzzle with the most cars (in a short run the fewest), from the moment the scene is asked for, solved by a
/// shortest way.
std::string MeasurePuzzle(const BenchSettings& settings);
/// Opens a screen of the lot's display for the first time in this process, by its button, and watches the
/// frames until it has settled.
std::string MeasureFirstOpening(const BenchSettings& settings, const std::string& button);

/// The buttons of the lot's display that open a screen over it.
std::vector<std::string> DisplayButtons();

}  // namespace Quarvel
