/*
 * Reads tunes written as text and renders them with a given voice. `Play` splits a tune into words
 * and times them, `Chord` sounds the notes of one word, and `Hertz` turns a note's name into its
 * pitch. A misspelt note throws from `Hertz` and so stops the whole tune.
 */
#include "sounds/Notation.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Quarvel::Sounds {
namespace {

// A letter's place in this string is its semitone above C, with spaces for the black keys: E is 4,
// F is 5, A is 9.
constexpr std::string_view kSemitones = "C D EF G A B";
constexpr double kConcertA = 440;
constexpr int kConcertASemitone = 4 * 12 + 9;
constexpr double kStrum = 0.009;  ///< Seconds between the notes of a chord.

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const auto end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

Track Chord(Voice voice, std::string_view notes, double seconds) {
  Track chord;
  int count = 0;
  for (const std::string_view note : Split(notes, "+")) chord.Add(count++ * kStrum, voice(Hertz(note), seconds));
  // Keeps chords about as loud as single notes: three notes are each scaled by 0.58.
  return chord.Amplify(1 / std::sqrt(count));
}

}  // namespace

double Hertz(std::string_view note) {
  if (note.size() < 2 || kSemitones.find(note[0]) == std::string_view::npos || note.back() < '0' || note.back() > '9') {
    throw std::invalid_argument(fmt::format("\"{}\" is not a note", note));
  }
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  // For "Ab3" this is 3 * 12 + 9 - 1 = 44, 13 semitones below concert A, or about 208 Hz.
  const int semitone = (note.back() - '0') * 12 + static_cast<int>(kSemitones.find(note[0])) + accidental;
  return kConcertA * std::exp2((semitone - kConcertASemitone) / 12.0);
}

Track Play(Voice voice, double step, std::string_view tune, double swing) {
  const auto words = Split(tune, " |");
  const auto timeOf = [&](std::size_t index) { return (index + index % 2 * swing) * step; };
  Track track;
  for (std::size_t start = 0, end = 0; start < words.size(); start = end) {
    // Each "-" lengthens the word before it by a step, so "A4 - ." is a note of two steps and a
    // rest of one.
    for (end = start + 1; end < words.size() && words[end] == "-";) ++end;
    if (words[start] != ".") track.Add(timeOf(start), Chord(voice, words[start], timeOf(end) - timeOf(start)));
  }
  return track;
}

}  // namespace Quarvel::Sounds
