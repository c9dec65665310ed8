/*
 * Filters a track sample by sample and adds the echoes of a room. `Reverb` feeds the padded track
 * to several echo lines side by side, then sends their sum through the scatter stages one after
 * another, and mixes it under the dry sound. Each filter and delay line starts silent on every
 * call.
 */
#include "sounds/Filters.h"

#include <array>
#include <cmath>

namespace Quarvel::Sounds {
namespace {

constexpr double kRoomSeconds = 1.1;  ///< Until the echoes have lost 60 dB.
constexpr float kWallSoftness = 0.35f;
constexpr float kScatter = 0.6f;
// Delays in samples, all prime so that no two echoes line up into a pitch.
constexpr std::array kEchoDelays{1031, 1201, 1373, 1549, 1741, 1933};
constexpr std::array kScatterDelays{389, 163, 71};

/// Adds the repeating echo between two walls, which dulls each time round.
void AddEcho(const Track& source, int delay, Track& echoes) {
  // Longer delays lose more per round, so all lines fade in the same time. A delay of 0.044
  // seconds would lose 2.4 dB, and 25 rounds make 60 dB in 1.1 seconds.
  const auto feedback = static_cast<float>(ToGain(-60 * ToSeconds(delay) / kRoomSeconds));
  std::vector<float> line(delay);
  float dulled = 0;
  for (std::size_t i = 0, at = 0; i < source.samples.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
    echoes.samples[i] += line[at];
    // Averaging with the previous value inside the loop takes more off the high tones on each
    // round.
    dulled = std::lerp(line[at], dulled, kWallSoftness);
    line[at] = source.samples[i] + dulled * feedback;
  }
}

/// Smears single echoes into a wash without colouring them.
void Scatter(int delay, Track& echoes) {
  std::vector<float> line(delay);
  std::size_t at = 0;
  for (float& sample : echoes.samples) {
    const float delayed = line[at];
    // An all-pass step: a lone 1 comes out as -0.6, then 0.64, 0.384 and so on, whose squares add
    // up to 1.
    line[at] = sample + delayed * kScatter;
    sample = delayed - line[at] * kScatter;
    if (++at == line.size()) at = 0;
  }
}

Track Filtered(Track track, double hertz, double Filter::Output::*part) {
  Filter filter;
  for (float& sample : track.samples) sample = static_cast<float>(filter.Step(sample, hertz).*part);
  return track;
}

}  // namespace

Filter::Output Filter::Step(double input, double hertz) {
  const double rate = std::tan(std::numbers::pi * hertz / kSampleRate);
  // `high` depends on the band and low outputs of this same sample, so the equation is solved for
  // it before they are computed.
  const double high = (input - (m_damping + rate) * m_band - m_low) / (1 + rate * (m_damping + rate));
  const double band = m_band + rate * high;
  const double low = m_low + rate * band;
  m_band = band + rate * high;
  m_low = low + rate * band;
  return {low, band * m_damping, high};
}

Track LowPass(Track track, double hertz) { return Filtered(std::move(track), hertz, &Filter::Output::low); }
Track HighPass(Track track, double hertz) { return Filtered(std::move(track), hertz, &Filter::Output::high); }

Track Reverb(const Track& dry, double wet) {
  Track result = dry;
  // The added silence gives the echoes time to ring out.
  result.samples.resize(dry.samples.size() + ToSamples(kRoomSeconds));
  Track echoes{std::vector<float>(result.samples.size())};
  for (const int delay : kEchoDelays) AddEcho(result, delay, echoes);
  for (const int delay : kScatterDelays) Scatter(delay, echoes);
  // Dividing by the root of the number of lines keeps the loudness about the same if lines are
  // added.
  return result.Add(0, echoes, wet / std::sqrt(kEchoDelays.size()));
}

}  // namespace Quarvel::Sounds
