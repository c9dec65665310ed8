/*
 * Pairs each sound's name with a recipe, a target level and a share of reverb, and turns such an
 * entry into a finished track. Make runs the recipe, gives an effect its reverb and a clean
 * ending, and sets the level last, since filtering, reverb and fades would change a loudness
 * measured earlier. Loops go straight from the recipe to the level.
 */
#include "sounds/SoundBank.h"

#include <algorithm>

#include "sounds/Effects.h"
#include "sounds/Filters.h"
#include "sounds/Music.h"

namespace Quarvel::Sounds {
namespace {

constexpr double kHighestPeak = 0.6;  ///< Leaves room for an effect over the music and another effect.
constexpr double kRumbleHertz = 45;
constexpr double kTailDecibels = 50;

constexpr Sound kSounds[] = {
    {"fx_bgm", Music, -26, 0, true},
    {"fx_TrafficJam", Honk, -18, 0.06},
    {"fx_Fail", Letdown, -17, 0.12},
    {"fx_Btn", ButtonPop, -19, 0.02},
    {"fx_ThrustPerson", Yelp, -17, 0.06},
    {"fx_ThrustCar", Bump, -17, 0.03},
    {"fx_HandrailUp", BarrierRising, -20, 0.08},
    {"fx_TaskAward", TaskChime, -17, 0.15},
    {"fx_Car", EngineStart, -19, 0.04},
    {"fx_Win", Fanfare, -16, 0.16},
    {"fx_Caidai", PartyPopper, -18, 0.18},
    {"fx_TableFull", Celebration, -16, 0.16},
    {"fx_UpgradeClick", Hammering, -18, 0.08},
    {"fx_GetCoin", SingleCoin, -19, 0.1},
    {"fx_BuildAppear", BuildingRising, -17, 0.12},
    {"fx_GetAward", GiftOpening, -17, 0.18},
    {"fx_FullBuildClick", ToppingOut, -17, 0.14},
    {"fx_ZeroClick", Knock, -19, 0.04},
    {"fx_GetStar", StarRising, -18, 0.2},
    {"fx_CoinJoin", CoinsLanding, -19, 0.1},
    {"fx_StarJoin", StarLanding, -18, 0.16},
    {"fx_GetCoin2", CoinSpill, -19, 0.12},
    {"fx_GetCoin3", CoinStream, -20, 0.12},
    {"fx_Ambulance", Siren, -20, 0, true},
};

}  // namespace

Track Sound::Make() const {
  Track track = recipe();
  // TrimTail comes before Fade, so that the 30 ms release lies on the end that is kept and not on
  // samples about to be cut.
  if (!loops) track = Reverb(HighPass(track, kRumbleHertz), room).TrimTail(kTailDecibels).Fade(0.001, 0.03);
  // The smaller gain wins. A track at -23 dB meant for -17 needs +6 dB, a factor of about 2, but
  // with a peak of 0.5 it gets 0.6 / 0.5 = 1.2 and stays quieter than the table asks.
  return track.Amplify(std::min(ToGain(loudness - track.Loudness()), kHighestPeak / track.Peak()));
}

std::span<const Sound> SoundBank() { return kSounds; }

}  // namespace Quarvel::Sounds
