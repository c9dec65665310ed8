// A long play in one process: level after level, won by pointer, with trips to the city and the challenges in
// between. The same grid puzzle is measured on every trip; what it holds must not grow.
#pragma once

namespace Quarvel::Monkey {

struct SoakSettings {
  int levels = 300;
  /// Trips out of the main scene and back, spread over the levels; each changes the scene four times.
  int excursions = 100;
};

/// Prints a line for each trip and the verdict; false when something grew or the play stalled.
bool RunSoak(const SoakSettings& settings);

}  // namespace Quarvel::Monkey
