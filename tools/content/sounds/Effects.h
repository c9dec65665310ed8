// The recipes of the sound effects, dry and at no particular level. The pitched ones keep to the music's key.
#pragma once

#include "sounds/Track.h"

namespace Quarvel::Sounds {

// In the lot.
Track EngineStart();
Track Honk();
Track Bump();
Track Yelp();
Track BarrierRising();
/// Ready to be looped.
Track Siren();

// Screens and results.
Track ButtonPop();
Track Fanfare();
Track Letdown();
Track PartyPopper();
Track TaskChime();

// Coins and stars.
Track SingleCoin();
Track CoinSpill();
Track CoinStream();
Track CoinsLanding();
Track StarRising();
Track StarLanding();

// In the city.
Track Knock();
Track Hammering();
Track ToppingOut();
Track BuildingRising();
Track Celebration();
Track GiftOpening();

}  // namespace Quarvel::Sounds
