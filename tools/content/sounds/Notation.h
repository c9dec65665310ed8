// Tunes written as text, one word to a step: a note such as "C5", "F#4" or "Ab5", a chord such as "C4+E4+G4", "-" to
// hold the note before it, and "." for a rest. Bar lines, "|", are for the reader and take no time.
#pragma once

#include <string_view>

#include "sounds/Voices.h"

namespace Quarvel::Sounds {

/// The frequency of a note. Throws for a word that is none.
double Hertz(std::string_view note);

/// Plays a tune at `step` seconds to the word. Every second step comes late by the share `swing` of a step.
Track Play(Voice voice, double step, std::string_view tune, double swing = 0);

}  // namespace Quarvel::Sounds
