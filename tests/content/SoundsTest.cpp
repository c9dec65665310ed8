/*
 * Renders the sounds of the bank and measures the samples themselves, so that levels, silence at
 * the edges and seams of loops are checked without playing anything. Make fetches a track by name,
 * Slice cuts out the stretch to be measured, and Bend finds clicks. The last two tests leave the
 * bank aside and check the notation and the file encoding on tiny inputs.
 */
#include <gtest/gtest.h>

#include "sounds/Notation.h"
#include "sounds/SoundBank.h"
#include "sounds/Wav.h"

namespace Quarvel::Sounds {
namespace {

// The name must be in the bank, since the result of the search is used at once.
Track Make(std::string_view name) { return std::ranges::find(SoundBank(), name, &Sound::name)->Make(); }

Track Slice(const Track& track, std::size_t start, std::size_t count) {
  return {{track.samples.begin() + start, track.samples.begin() + start + count}};
}

/// How sharply the wave bends at a sample, read as a loop. A click is a bend far sharper than those around it.
double Bend(const Track& loop, long at) {
  const long size = std::ssize(loop.samples);
  // Adding the size lets an index before the start wrap round: in a loop of 100 samples, -1 reads
  // sample 99.
  const auto sample = [&](long index) { return loop.samples[(index + size) % size]; };
  return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
}

TEST(Sounds, EffectsAreShortEvenAndUnclippedAndStandOutFromTheMusic) {
  const Track music = Make("fx_bgm");
  std::vector<double> levels;
  std::set<Track (*)()> recipes;
  for (const Sound& sound : SoundBank()) {
    // Sounds may share a recipe, and the set counts it once. This stands before the skip below so
    // that the recipes of loops count too.
    recipes.insert(sound.recipe);
    if (sound.loops) continue;
    SCOPED_TRACE(sound.name);
    const Track track = sound.Make();
    EXPECT_GT(track.Seconds(), 0.05);
    EXPECT_LT(track.Seconds(), 3);
    // The two peaks are added because an effect may fall on the loudest moment of the music.
    EXPECT_LT(track.Peak() + music.Peak(), 0.9);
    EXPECT_LT(Slice(track, 0, 4).Peak(), 0.002);
    EXPECT_LT(Slice(track, track.samples.size() - 200, 200).Peak(), 0.002);
    EXPECT_GT(Slice(track, 0, ToSamples(0.04)).Peak(), 0.005) << "it comes late";
    levels.push_back(track.Loudness());
  }
  EXPECT_EQ(recipes.size(), 24u);
  EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 5);
  EXPECT_GT(std::ranges::min(levels) - music.Loudness(), 5);
}

TEST(Sounds, LoopsJoinWithoutAClickOrAGap) {
  for (const auto& [name, leastSeconds] : {std::pair{"fx_bgm", 30}, {"fx_Ambulance", 1}}) {
    SCOPED_TRACE(name);
    const Track loop = Make(name);
    EXPECT_GE(loop.Seconds(), leastSeconds);
    double around = 0;
    // Only the bends at -1 and 0 reach across the join. They are left out here, so that a click
    // cannot raise the measure it is held against.
    for (int i = 2; i < 100; ++i) around = std::max({around, Bend(loop, i), Bend(loop, -i)});
    EXPECT_LE(std::max(Bend(loop, -1), Bend(loop, 0)), around * 1.1);

    const std::size_t beat = ToSamples(0.5);
    // Only whole beats are measured, and a shorter rest at the end is passed over.
    for (std::size_t start = 0; start + beat <= loop.samples.size(); start += beat) {
      EXPECT_GT(Slice(loop, start, beat).Loudness(), loop.Loudness() - 18) << "at " << ToSeconds(start) << " s";
    }
  }
}

TEST(Sounds, NotationGivesPitchAndTime) {
  EXPECT_NEAR(Hertz("A4"), 440, 0.01);
  EXPECT_NEAR(Hertz("C4"), 261.63, 0.01);
  EXPECT_NEAR(Hertz("Ab5"), Hertz("G#5"), 0.01);
  EXPECT_THROW(Hertz("H4"), std::invalid_argument);

  // A voice that is constantly 1 makes any sample show whether a note is sounding.
  const Voice steady = [](double, double seconds) { return Render(seconds, [](double) { return 1; }); };
  // The note enters at 1.25 seconds, after a rest of one second and the 0.25. The hold stretches
  // it to two seconds, so the tune ends at 3.25 and the closing rest adds nothing.
  const Track tune = Play(steady, 1, ". C4 | - .", 0.25);
  EXPECT_EQ(tune.samples[ToSamples(1.24)], 0);
  EXPECT_EQ(tune.samples[ToSamples(1.26)], 1);
  EXPECT_NEAR(tune.Seconds(), 3.25, 0.001);
}

TEST(Sounds, AreEncodedAsSixteenBitWav) {
  using namespace std::string_literals;
  EXPECT_EQ(EncodeWav({{1, -2}}),
            "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0\x02\0\x10\0"
            "data\x04\0\0\0\xFF\x7F\x01\x80"s);
}

}  // namespace
}  // namespace Quarvel::Sounds
