// Every sound of the game under the name by which it is played, brought to its level in the mix.
#pragma once

#include <span>
#include <string_view>

#include "sounds/Track.h"

namespace Quarvel::Sounds {

struct Sound {
  std::string_view name;
  Track (*recipe)();
  double loudness;  ///< As `Track::Loudness` measures it. Sounds that come often, or last, are set lower.
  double room;      ///< The share of reverb on an effect.
  bool loops;       ///< A loop is used as its recipe leaves it, since any fade or tail would break the join.

  Track Make() const;
};

std::span<const Sound> SoundBank();

}  // namespace Quarvel::Sounds
