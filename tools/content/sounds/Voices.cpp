/*
 * Synthesises the instruments from three sources: decaying partials (Struck), a sum of harmonics
 * with a moving pitch (Held) and filtered noise (Noise). The public voices choose the numbers and
 * shape the ends with Damped, DyingAway or Fade. The sources keep a running phase, phasor or
 * filter state between samples, so they depend on Render asking for samples in order, once each.
 */
#include "sounds/Voices.h"

#include <cmath>
#include <complex>
#include <initializer_list>

#include "engine/base/Random.h"
#include "sounds/Filters.h"

namespace Quarvel::Sounds {
namespace {

constexpr double kHighestPartial = 11000;  ///< Hertz. Anything above only adds an edge.
constexpr double kStrike = 0.002;          ///< The shortest attack that does not click.
constexpr double kRingOut = 6;             ///< Decay times until a partial is too faint to matter.

struct Partial {
  double ratio;  ///< To the note's frequency.
  double gain;
  double decay;  ///< Seconds in which it falls to 1/e.
};

/// The lowest partial, which rings longest, comes first.
Track Struck(double hertz, std::initializer_list<Partial> partials) {
  Track note;
  for (const Partial& partial : partials) {
    // A marimba note at 3000 Hz loses its partials at 12000 and 29400 Hz. The second lies above
    // half the sample rate and would fold back as a false lower tone.
    if (hertz * partial.ratio > kHighestPartial) continue;
    // One multiplication by this number moves a partial on by one sample: its angle turns the
    // phase and its length, just under 1, makes the decay. That replaces a sine and an exponential
    // per sample.
    const auto step = std::polar(std::exp(-ToSeconds(1) / partial.decay), kTurn * hertz * partial.ratio / kSampleRate);
    std::complex<double> phasor = partial.gain;
    Track ring = Render(partial.decay * kRingOut, [&](double) { return (phasor *= step).imag(); });
    // After six decay times the ring is still at e^-6, about 0.25% of its start, so the last decay
    // time is faded to avoid a step at the end.
    note.Add(0, ring.Fade(kStrike, partial.decay));
  }
  return note;
}

Track Damped(Track note, double seconds, double release) {
  // Cuts a longer ring or pads a shorter one with silence, so that the length depends on the note
  // and not on its partials.
  note.samples.resize(ToSamples(seconds + release));
  return note.Fade(0, release);
}

/// A held tone of the given harmonics, at the frequency `pitch(time)`.
template <class Pitch>
Track Held(double seconds, std::initializer_list<double> harmonics, Pitch pitch) {
  double phase = 0;
  return Render(seconds, [&](double time) {
    // The phase is summed up, not worked out as frequency times time, because a moving pitch would
    // then make the wave jump. At 441 Hz each sample adds a hundredth of a turn.
    phase += kTurn * pitch(time) / kSampleRate;
    double sum = 0;
    int number = 0;
    for (const double gain : harmonics) sum += gain * std::sin(phase * ++number);
    return sum;
  });
}

/// A player's vibrato, which sets in only once the note is established.
auto Vibrato(double hertz, double depth) {
  // The depth grows over the first third of a second. At a depth of 0.005, a 440 Hz note then
  // swings by 2.2 Hz either way.
  return [=](double time) { return hertz * (1 + depth * std::min(1.0, time * 3) * std::sin(kTurn * 5.2 * time)); };
}

Track Noise(Glide band) {
  // The seed depends only on the whole hertz of the band's start: bands from 800.2 and 800.9 Hz
  // both get 800.
  Random random(static_cast<std::uint64_t>(band.from));
  Filter filter(1.4);
  const auto wave = [&](double time) { return 3 * filter.Step(random.Float(-1, 1), band.At(time)).band; };
  return LowPass(Render(band.seconds, wave), kHighestPartial);
}

Track DyingAway(Track track) {
  const double length = static_cast<double>(track.samples.size());
  for (std::size_t i = 0; i < track.samples.size(); ++i)
    track.samples[i] *= static_cast<float>(std::exp(-3.0 * i / length));
  return track.Fade(kStrike, track.Seconds() / 2);
}

}  // namespace

// The held time goes unused: the slowest partial sets the length, here 6 * 0.17 = 1.02 s.
Track Marimba(double hertz, double) { return Struck(hertz, {{1, 1, 0.17}, {4, 0.22, 0.045}, {9.8, 0.05, 0.015}}); }

Track Bell(double hertz, double) {
  return Struck(hertz, {{1, 0.8, 0.3}, {2, 0.22, 0.18}, {3.01, 0.08, 0.1}, {5.4, 0.05, 0.04}});
}

Track Chink(double hertz, double) { return Struck(hertz, {{1, 0.9, 0.06}, {2.76, 0.25, 0.03}, {4.1, 0.1, 0.015}}); }

Track WoodBlock(double hertz, double) { return Struck(hertz, {{1, 1, 0.022}, {2.4, 0.35, 0.01}, {3.9, 0.15, 0.005}}); }

Track Pluck(double hertz, double seconds) {
  return Damped(Struck(hertz, {{1, 0.7, 0.25}, {2, 0.4, 0.15}, {3, 0.22, 0.09}, {4, 0.1, 0.06}, {6, 0.04, 0.03}}),
                seconds, 0.08);
}

Track Bass(double hertz, double seconds) {
  // The upper partials carry the line on small loudspeakers.
  return Damped(Struck(hertz, {{1, 0.9, 0.45}, {2, 0.45, 0.25}, {3, 0.2, 0.12}, {4, 0.08, 0.07}}), seconds, 0.06);
}

Track Flute(double hertz, double seconds) {
  // The extra 0.05 s lets the 0.12 s release begin 0.07 s before the held time is up and run on
  // past it, so a note that follows directly overlaps this one.
  return Held(seconds + 0.05, {0.7, 0.14, 0.06}, Vibrato(hertz, 0.005)).Fade(0.04, 0.12);
}

Track Horn(double hertz, double seconds) {
  return Held(seconds + 0.02, {0.45, 0.32, 0.24, 0.13, 0.07, 0.03}, Vibrato(hertz, 0.004))
      .Fade(0.015, 0.02 + seconds / 3);
}

// Moves by equal ratios in equal times, as the ear hears pitch: halfway from 200 to 800 Hz is 400,
// not 500. Both ends must be above zero.
double Glide::At(double time) const { return from * std::pow(to / from, time / seconds); }

Track Blip(Glide glide) {
  return DyingAway(Held(glide.seconds, {1, 0.12}, [&](double time) { return glide.At(time); }));
}

Track Buzz(Glide glide, double shake, double shakeHertz) {
  const auto pitch = [&](double time) { return glide.At(time) * (1 + shake * std::sin(kTurn * shakeHertz * time)); };
  return Held(glide.seconds, {0.5, 0.4, 0.28, 0.18, 0.1, 0.06, 0.03}, pitch)
      .Fade(glide.seconds * 0.12, glide.seconds * 0.6);
}

Track Burst(Glide band) { return DyingAway(Noise(band)); }

// The two shares make up the whole length, so the swell turns into the fade at 45% with no level
// stretch between.
Track Whoosh(Glide band) { return Noise(band).Fade(band.seconds * 0.45, band.seconds * 0.55); }

}  // namespace Quarvel::Sounds
