/*
 * Edits a track's samples in place and measures them. The editing methods return the track itself,
 * so calls chain, and each works on what the one before it left. Peak serves TrimTail as its
 * reference, and Peak and Loudness together let a caller work out a gain for Amplify.
 */
#include "sounds/Track.h"

#include <algorithm>
#include <cmath>

namespace Quarvel::Sounds {
namespace {

constexpr double kLoudnessWindow = 0.1;

// Half a cosine: 0 at step 0 and 0.5 halfway. The slope is flat at both ends, so a fade joins the
// sound without a corner.
float Ease(std::size_t step, std::size_t steps) {
  return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * step / steps));
}

}  // namespace

double ToGain(double decibels) { return std::pow(10, decibels / 20); }

Track& Track::Add(double at, const Track& part, double gain) {
  const std::size_t start = ToSamples(at);
  // The track never shrinks here: 100 samples added at sample 50 of a 120-sample track make it 150
  // long, with silence in any gap.
  samples.resize(std::max(samples.size(), start + part.samples.size()));
  for (std::size_t i = 0; i < part.samples.size(); ++i)
    samples[start + i] += part.samples[i] * static_cast<float>(gain);
  return *this;
}

Track& Track::Amplify(double gain) {
  for (float& sample : samples) sample *= static_cast<float>(gain);
  return *this;
}

Track& Track::Fade(double attack, double release) {
  const std::size_t in = std::min(ToSamples(attack), samples.size());
  const std::size_t out = std::min(ToSamples(release), samples.size());
  for (std::size_t i = 0; i < in; ++i) samples[i] *= Ease(i, in);
  for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= Ease(i, out);
  return *this;
}

Track& Track::TrimTail(double decibels) {
  // Relative to this track's own peak: 50 dB below a peak of 0.5 is about 0.0016. A silent track
  // has a floor of 0 and is emptied.
  const double floor = Peak() * ToGain(-decibels);
  while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
  return *this;
}

Track& Track::Wrap(double seconds) {
  const std::size_t length = ToSamples(seconds);
  // The remainder folds a tail of any length: with a loop of 1000 samples, sample 1005 and sample
  // 2005 both land on 5.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
  return *this;
}

double Track::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Track::Loudness() const {
  const std::size_t window = ToSamples(kLoudnessWindow);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Keeps the sum to the last 4410 samples by dropping the one that leaves, which spares adding
    // up the window anew at each step.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  // The divisor is the whole window even for a shorter track, so brief sounds count as quieter:
  // 441 samples at full scale give a mean of 0.1, or -10 dB.
  return 10 * std::log10(most / window);
}

}  // namespace Quarvel::Sounds
