// What shapes a sound once it is made: a resonant filter and a small room.
#pragma once

#include "sounds/Track.h"

namespace Quarvel::Sounds {

/// A two-pole state-variable filter, whose frequency may change from one sample to the next.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };

  explicit Filter(double resonance = 0.7) : m_damping(1 / resonance) {}

  Output Step(double input, double hertz);

 private:
  double m_damping;
  double m_band = 0, m_low = 0;
};

Track LowPass(Track track, double hertz);
Track HighPass(Track track, double hertz);

/// The track as heard in a small, soft room, and so somewhat longer. `wet` is the share of the echoes, about 0..0.3.
Track Reverb(const Track& dry, double wet);

}  // namespace Quarvel::Sounds
