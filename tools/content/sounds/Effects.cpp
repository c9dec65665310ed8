/*
 * Builds each effect from one sound with others laid over it by `Add`, which takes a start time in
 * seconds, a sound and a gain. Melodic parts go through `Play`, and many layers start at a
 * multiple of its step so that they fall on a chosen note. Changing a step therefore means moving
 * those layers too. `Siren` is the one effect here that computes its wave sample by sample and is
 * wrapped into a loop.
 */
#include "sounds/Effects.h"

#include <cmath>

#include "engine/base/Random.h"
#include "sounds/Filters.h"
#include "sounds/Notation.h"

namespace Quarvel::Sounds {
namespace {

/// High chinks scattered over `seconds`, thinning out and fading.
Track Glitter(int count, double seconds) {
  constexpr std::string_view kNotes[] = {"C7", "D7", "E7", "G6", "A6", "G7"};
  // Seeded by the count, so the same count gives the same notes and the same spacing.
  Random random(count);
  Track track;
  for (int i = 0; i < count; ++i) {
    const double progress = (i + random.Float(0, 0.7f)) / count;
    // The power above 1 crowds the early chinks and spreads the late ones. Over 0.6 seconds, a
    // progress of 0.5 falls at 0.23 seconds with a gain of 0.6.
    track.Add(seconds * std::pow(progress, 1.4), Chink(Hertz(random.Pick(kNotes)), 0), 1 - 0.8 * progress);
  }
  return track;
}

Track HammerBlow(std::string_view note) {
  return WoodBlock(Hertz(note), 0).Add(0, Blip({220, 130, 0.08}), 0.6).Add(0, Burst({2400, 1200, 0.03}), 0.3);
}

}  // namespace

Track EngineStart() { return Buzz({88, 190, 0.48}, 0.1, 31).Add(0.03, Whoosh({400, 1300, 0.42}), 0.22); }

Track Honk() { return Play(Horn, 0.06, "F4+A4 - . F4+A4 - -"); }

Track Bump() {
  return Blip({210, 70, 0.2}).Add(0, Burst({1100, 350, 0.11}), 0.7).Add(0.01, WoodBlock(Hertz("E4"), 0), 0.45);
}

Track Yelp() {
  return Blip({180, 90, 0.12})
      .Add(0.03, Buzz({420, 760, 0.12}, 0, 0), 0.6)
      .Add(0.13, Buzz({740, 330, 0.36}, 0.05, 13), 0.6);
}

Track BarrierRising() {
  // `Amplify` comes before the layers are added, so it quietens the wood block alone.
  return WoodBlock(Hertz("D5"), 0)
      .Amplify(0.5)
      .Add(0.02, Buzz({240, 430, 0.3}, 0.02, 45), 0.3)
      .Add(0.24, Play(Chink, 0.07, "G5 D6"), 0.7);
}

Track Siren() {
  constexpr double kSeconds = 1.2;
  // The tone swings round a middle pitch that fits a whole number of times into the loop, so its phase joins up.
  constexpr double kMiddle = 825 / kSeconds;
  // The middle is 825 / 1.2 = 687.5 Hz, so the tone moves between 589.5 and 785.5 Hz. It spends as
  // long above the middle as below, so the swing adds no phase over a whole loop.
  constexpr double kSwing = 98;
  // Flattens the sine: where it has reached 0.1, tanh(1.4) is already 0.89. The siren thus holds
  // two pitches with quick glides between them.
  constexpr double kSharpness = 14;
  double phase = 0;
  const Track tone = Render(kSeconds, [&](double time) {
    const double sample = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
    // The pitch changes, so the phase is summed from sample to sample. This needs the samples to
    // be rendered in order of time.
    phase += kTurn * (kMiddle + kSwing * std::tanh(kSharpness * std::sin(kTurn * time / kSeconds))) / kSampleRate;
    return sample;
  });
  // The reverb runs on past the end of the loop, so wrapping has to come last.
  return Reverb(tone, 0.08).Wrap(kSeconds);
}

Track ButtonPop() { return Blip({480, 980, 0.09}).Add(0, WoodBlock(Hertz("C6"), 0), 0.25); }

Track Fanfare() {
  constexpr double kStep = 0.105;
  // Marimba, horn and bass all strike on step 6, at 0.63 seconds, and the glitter starts there as
  // well.
  return Play(Marimba, kStep, "G4 C5 E5 G5 . E5 G5+C6")
      .Add(0, Play(Horn, kStep, "G4 C5 E5 G5 - E5 C5+E5+G5 - - - - -"), 0.6)
      .Add(0, Play(Bass, kStep, "C3 - . G2 - . C3 - - - - -"), 0.45)
      .Add(6 * kStep, Glitter(7, 0.6), 0.2);
}

Track Letdown() {
  constexpr double kStep = 0.22;
  // The buzz stands in for a fourth horn note, at 0.66 seconds. The filter dulls horn and buzz but
  // not the marimba, which is added afterwards.
  return LowPass(Play(Horn, kStep, "G4 F#4 F4").Add(3 * kStep, Buzz({Hertz("E4"), Hertz("D4"), 0.8}, 0.02, 6)), 1400)
      .Add(0, Play(Marimba, kStep, "G3 F#3 F3 E3"), 0.5);
}

Track PartyPopper() {
  return Blip({520, 140, 0.1})
      .Add(0, Burst({2600, 900, 0.14}), 0.7)
      .Add(0.04, Whoosh({2500, 6500, 0.7}), 0.12)
      .Add(0.1, Glitter(16, 1.0), 0.33);
}

Track TaskChime() { return Play(Bell, 0.11, "G5 C6+E6").Add(0, Play(Pluck, 0.11, "G4 C5 - -"), 0.5); }

Track SingleCoin() {
  return Chink(Hertz("G6"), 0).Add(0.06, Chink(Hertz("C7"), 0)).Add(0.06, Bell(Hertz("C6"), 0), 0.3);
}

Track CoinSpill() { return Glitter(10, 0.42).Add(0, Blip({300, 700, 0.1}), 0.9); }

Track CoinStream() { return Play(Chink, 0.062, "C6 E6 D6 G6 E6 A6 G6 C7 A6 D7 C7+E7"); }

// The blip at 0.135 seconds, three steps in, lands with the closing chord.
Track CoinsLanding() { return Play(Chink, 0.045, "A6 E6 G6 C6+C7").Add(0.135, Blip({330, 190, 0.12}), 0.7); }

Track StarRising() { return Play(Bell, 0.055, "E5 A5 D6 E6 A6").Add(0, Whoosh({1500, 6000, 0.4}), 0.15); }

Track StarLanding() { return Play(Bell, 0.1, "G5+D6+G6").Add(0, Blip({900, 390, 0.08}), 0.7); }

Track Knock() { return Play(WoodBlock, 0.075, "A4 E4").Add(0, Blip({260, 200, 0.12}), 0.4); }

Track Hammering() { return HammerBlow("C5").Add(0.12, HammerBlow("D5")).Add(0.24, Play(Marimba, 0.07, "E5 A5"), 0.6); }

Track ToppingOut() {
  // Three marimba notes of 0.07 seconds from 0.1 end at 0.31, where the bell chord takes over.
  return HammerBlow("E5").Add(0.1, Play(Marimba, 0.07, "C5 E5 G5"), 0.6).Add(0.31, Play(Bell, 0.1, "C6+E6+G6"), 0.7);
}

Track BuildingRising() {
  return Whoosh({300, 2400, 0.3})
      .Amplify(0.45)
      .Add(0.05, Buzz({170, 520, 0.26}, 0.06, 20), 0.4)
      .Add(0.27, Blip({380, 900, 0.12}))
      .Add(0.31, Play(Pluck, 0.3, "C5+G5+C6"), 0.7);
}

Track Celebration() {
  constexpr double kStep = 0.11;
  // The three parts change chords together on steps 3, 6 and 9, and the burst joins the last of
  // these.
  return Play(Horn, kStep, "E4+G4 E4+G4 E4+C5 F4+A4+C5 - - G4+B4+D5 - - G4+C5+E5 - - - - - -")
      .Add(0, Play(Bell, kStep, ". . . A5 . . B5 . . C6 E6 G6 C7"), 0.45)
      .Add(0, Play(Bass, kStep, ". . . F2 - - G2 - - C3 - - - - -"), 0.55)
      .Add(9 * kStep, Burst({5000, 7000, 0.9}), 0.1);
}

Track GiftOpening() {
  // Eight notes of 0.045 seconds take 0.36, which is when the bell enters.
  return Play(Pluck, 0.045, "C4 E4 G4 A4 C5 E5 G5 A5")
      .Add(0.36, Play(Bell, 0.1, "E5+A5+C6"), 0.8)
      .Add(0.4, Glitter(6, 0.5), 0.25);
}

}  // namespace Quarvel::Sounds
