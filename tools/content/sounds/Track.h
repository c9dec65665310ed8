// A stretch of mono sound: what a voice produces, what voices are mixed into, and what ends up in a file.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace Quarvel::Sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

inline std::size_t ToSamples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline double ToSeconds(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }

struct Track {
  std::vector<float> samples;  ///< Full scale is -1..1.

  /// Mixes `part` in from `at` seconds on, growing to hold it.
  Track& Add(double at, const Track& part, double gain = 1);
  Track& Amplify(double gain);
  /// Eases in from silence over the first `attack` seconds and out over the last `release`.
  Track& Fade(double attack, double release);
  /// Cuts off the end that stays `decibels` or more below the peak.
  Track& TrimTail(double decibels);
  /// Makes a loop of `seconds`: whatever rings on past the end is heard over the beginning, so the join is seamless.
  Track& Wrap(double seconds);

  double Seconds() const { return ToSeconds(samples.size()); }
  double Peak() const;
  /// The level of the loudest tenth of a second, which is what the ear goes by; in dB of full scale.
  double Loudness() const;
};

double ToGain(double decibels);

/// A track of `seconds` whose samples are `wave(time)`, asked for in order.
template <class Wave>
Track Render(double seconds, Wave wave) {
  Track track{std::vector<float>(ToSamples(seconds))};
  for (std::size_t i = 0; i < track.samples.size(); ++i) track.samples[i] = static_cast<float>(wave(ToSeconds(i)));
  return track;
}

}  // namespace Quarvel::Sounds
