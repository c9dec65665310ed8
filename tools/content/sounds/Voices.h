// The instruments. Each returns one note that starts and ends in silence.
#pragma once

#include "sounds/Track.h"

namespace Quarvel::Sounds {

/// A pitched instrument. `seconds` is how long the note is held; struck instruments ring out regardless.
using Voice = Track (*)(double hertz, double seconds);

Track Marimba(double hertz, double seconds);
Track Bell(double hertz, double seconds);
/// A short, bright bell: the chink of a coin.
Track Chink(double hertz, double seconds);
Track WoodBlock(double hertz, double seconds);
/// A nylon string, damped when the note ends.
Track Pluck(double hertz, double seconds);
Track Bass(double hertz, double seconds);
Track Flute(double hertz, double seconds);
/// A mellow reed, for fanfares and car horns.
Track Horn(double hertz, double seconds);

/// A pitch that moves evenly from one frequency to another.
struct Glide {
  double from, to;  ///< Hertz.
  double seconds;

  double At(double time) const;
};

/// A pure tone that starts at once and dies away as it glides: pops, thuds and drums.
Track Blip(Glide glide);
/// A buzzing tone that swells and fades, its pitch shaken by the share `shake`, `shakeHertz` times a second.
Track Buzz(Glide glide, double shake, double shakeHertz);
/// A band of noise that starts at once and dies away.
Track Burst(Glide band);
/// A band of noise that swells and fades.
Track Whoosh(Glide band);

}  // namespace Quarvel::Sounds
