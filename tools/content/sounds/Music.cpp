/*
 * Assembles the loop from three sections of equal length: the verse, the bridge, and the verse
 * again with a bell on top. Each section lays its tunes over a percussion track, and `Line` plays
 * the tunes with one step and one swing so that they stay together. The finished song gets its
 * reverb as a whole and is then wrapped to its nominal length.
 */
#include "sounds/Music.h"

#include <array>

#include "sounds/Filters.h"
#include "sounds/Notation.h"

namespace Quarvel::Sounds {
namespace {

constexpr double kBeatsPerMinute = 108;
constexpr double kBeat = 60 / kBeatsPerMinute;
// At 108 beats a minute a beat lasts 0.556 seconds and an eighth 0.278.
constexpr double kEighth = kBeat / 2;
// Every second eighth comes late by this share of an eighth, which splits a beat into 0.333 and
// 0.222 seconds.
constexpr double kSwing = 0.2;
// Eight bars of four beats, about 17.8 seconds. Each tune must therefore hold 64 words, eight to a
// bar.
constexpr int kSectionBeats = 8 * 4;

// The verse: | C | Am | F | G | C | Am | Dm G | C |
constexpr std::string_view kVerseMelody =
    "E5 . G5 E5 . C5 D5 E5 | C5 . A4 . . A4 C5 E5 | F5 . A5 F5 . C5 D5 F5 | E5 . D5 . . G4 B4 D5 |"
    "E5 . G5 E5 . C5 E5 G5 | A5 . E5 . . C6 B5 A5 | F5 . A5 F5 D5 . B4 D5 | C5 . .  . . G4 A4 C5";
// `Play` skips the bar lines without checking them, so a missing word would shift the rest of the
// tune. The line at the end of each string also keeps its last word apart from the first of the
// next.
constexpr std::string_view kVerseBass =
    "C3 - . C3 G2 - B2 . | A2 - . A2 E2 - G2 . | F2 - . F2 C3 - A2 . | G2 - . G2 D3 - B2 . |"
    "C3 - . C3 G2 - B2 . | A2 - . A2 E3 - C3 . | D3 - . A2 G2 - B2 . | C3 - G2 . C3 - .  .";
constexpr std::string_view kVerseChords =
    ". . G3+C4+E4 . . G3+C4+E4 G3+C4+E4 . | . . A3+C4+E4 . . . A3+C4+E4 . |"
    ". . A3+C4+F4 . . A3+C4+F4 A3+C4+F4 . | . . G3+B3+D4 . . . G3+B3+F4 . |"
    ". . G3+C4+E4 . . G3+C4+E4 G3+C4+E4 . | . . A3+C4+E4 . . . A3+C4+G4 . |"
    ". . A3+D4+F4 . . G3+B3+F4 G3+B3+F4 . | . . G3+C4+E4 . G3+C4+E4 - . .";
// When the verse returns, a bell answers in the melody's gaps.
constexpr std::string_view kVerseAnswer =
    "C6 . . . . . . . | . . . E6 C6 . . . | A5 . . . . . . . | . . . D6 B5 . . . |"
    "C6 . . . . . . . | . . . C6 E6 . . . | D6 . . . B5 . . . | C6 . G6 E6 C6 . . .";

// The bridge: | F | G | Em | Am | Dm | G | F Fm | G |
constexpr std::string_view kBridgeMelody =
    "A4 - - G4 A4 - C5 - | B4 - - C5 D5 - G4 - | G4 - - A4 B4 - E5 - | C5 - B4 - A4 - - . |"
    "F5 - - E5 D5 - A4 - | B4 - - C5 D5 - G5 - | A5 - - F5 Ab5 - F5 - | G5 - - - D5 - - .";
constexpr std::string_view kBridgeBass =
    "F2 - - . C3 - F2 . | G2 - - . D3 - G2 . | E2 - - . B2 - E2 . | A2 - - . E3 - C3 . |"
    "D3 - - . A2 - D3 . | G2 - - . D3 - G2 . | F2 - - . Ab2 - - . | G2 - G2 . A2 - B2 .";
constexpr std::string_view kBridgeChords =
    "F3 A3 C4 F4 - C4 A3 C4 | G3 B3 D4 G4 - D4 B3 D4 | E3 G3 B3 E4 - B3 G3 B3 | A3 C4 E4 A4 - E4 C4 E4 |"
    "F3 A3 D4 F4 - D4 A3 D4 | G3 B3 D4 G4 - D4 B3 D4 | A3 C4 F4 - Ab3 C4 F4 - | G3+B3+D4 - . G3+B3+F4 - - . .";

Track Line(Voice voice, std::string_view tune) { return Play(voice, kEighth, tune, kSwing); }

/// A soft drum on one and three, a wood block on two and four, and a shaker that leans on the off-beats.
Track Percussion(double woodBlockGain) {
  const Track drum = Blip({130, 50, 0.16});
  const Track woodBlock = WoodBlock(Hertz("G5"), 0);
  const Track shaker = Burst({6000, 7500, 0.06});
  Track track;
  for (int beat = 0; beat < kSectionBeats; ++beat) {
    const double at = beat * kBeat;
    // Beats count from 0, so the even ones are one and three.
    track.Add(at, beat % 2 ? woodBlock : drum, beat % 2 ? woodBlockGain : 0.4);
    // The second shaker uses the same swing formula as `Play`, and so falls together with the
    // swung eighths of the tunes.
    track.Add(at, shaker, 0.025).Add(at + kEighth * (1 + kSwing), shaker, 0.05);
  }
  return track;
}

Track Verse() {
  return Percussion(0.13)
      .Add(0, Line(Marimba, kVerseMelody), 0.7)
      .Add(0, Line(Bass, kVerseBass), 0.42)
      .Add(0, Line(Pluck, kVerseChords), 0.4);
}

Track Bridge() {
  return Percussion(0.05)
      .Add(0, Line(Flute, kBridgeMelody), 0.48)
      .Add(0, Line(Bass, kBridgeBass), 0.42)
      .Add(0, Line(Pluck, kBridgeChords), 0.34);
}

}  // namespace

Track Music() {
  const Track verse = Verse();
  // The bell is turned down before the verse is added, so the verse returns at its full level.
  const std::array sections{verse, Bridge(), Line(Bell, kVerseAnswer).Amplify(0.22).Add(0, verse)};
  Track song;
  double end = 0;
  for (const Track& section : sections) {
    song.Add(end, section);
    // Moves on by the nominal length and not by the track's own, so that notes still ringing
    // overlap the next section.
    end += kSectionBeats * kBeat;
  }
  // The reverb comes before the wrap because it makes the song longer than `end`, about 53.3
  // seconds.
  return Reverb(song, 0.16).Wrap(end);
}

}  // namespace Quarvel::Sounds
