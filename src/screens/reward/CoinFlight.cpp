/*
 * Launches eight coins together, each with a short hop to its own offset and then a flight to the
 * target on its own curve. The tweens move and destroy the coins by themselves, while the routine
 * only waits. Both tweens follow the caller's clock.
 */
#include "screens/reward/CoinFlight.h"

#include "core/Core.h"
#include "engine/scene/Instantiate.h"

namespace Quarvel {
namespace {

constexpr std::array<Vec2, 8> kOffsets{{{0, 0},
                                        {-35.38f, 0},
                                        {-35.38f, -33.93f},
                                        {17.3f, -17.2f},
                                        {-16.5f, -51.62f},
                                        {46.9f, -10.3f},
                                        {-56.97f, -1.61f},
                                        {-78.4f, -25.4f}}};
constexpr float kBurstSeconds = 0.3f;
constexpr float kFlightSeconds = 0.8f;
/// Each coin gathers speed later than the one before, which draws the cluster out into a stream.
constexpr float kFirstLag = 1.1f;
constexpr float kLagPerCoin = 0.35f;

Tween On(Clock clock, const Tween& tween) { return clock == Clock::Real ? tween.RealTime() : tween; }

void Launch(Node& coin, Vec2 offset, Vec3 to, float lag, Clock clock) {
  const Vec3 turn = coin.Position() + Vec3{offset, 0};
  // The exponent bends the flight in time: at t = 0.5 the first coin (1.1) has covered about 47%
  // of the way and the eighth (1.1 + 7 * 0.35 = 3.55) about 9%, yet all of them arrive at t = 1.
  const auto fly = [=, &coin](float t) { coin.SetPosition(glm::mix(turn, to, std::pow(t, lag))); };
  On(clock, coin.LocalMoveBy({offset, 0}, kBurstSeconds)).Then([=, &coin] {
    On(clock, TweenValue(coin, 0.0f, 1.0f, kFlightSeconds, fly)).Eased(Ease::Linear).Then([&coin] { coin.Destroy(); });
  });
}

}  // namespace

Routine FlyCoins(Vec3 from, Vec3 to, Clock clock) {
  Handle<Node> coin;
  float lag = kFirstLag;
  for (const Vec2 offset : kOffsets) {
    coin = Instantiate(ResMgr::Load("OneCoinPop"), UIMgr::Current().PopTransform());
    if (from != Vec3{0}) coin->SetPosition(from);
    Launch(*coin, offset, to, lag, clock);
    lag += kLagPerCoin;
  }
  // The handle now holds the coin launched last and reads as empty once that coin is destroyed.
  // Each coin takes the same 0.3 + 0.8 seconds, so this one can speak for the rest.
  Wait arrival = Until([coin] { return !coin; });
  co_await arrival;
}

}  // namespace Quarvel
