/*
 * Keeps game time, real time, the frame count and the time scale in one record per run. `Advance`
 * moves the clocks, and the getters only read them, so calls between two advances get the same
 * time. A scale set during a frame counts from the next `Advance`.
 */
#include "engine/base/Time.h"

#include <chrono>
#include <ctime>

#include "engine/Runtime.h"
#include "engine/base/PerRun.h"

namespace Quarvel::Time {
namespace {

struct Clocks {
  double now[2] = {0, 0};
  float delta[2] = {0, 0};
  std::int64_t frame = 0;
  float scale = 1;
};

std::int64_t MachineLocalMs() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is the offset from UTC in seconds: two hours ahead gives 7200, which adds 7,200,000
  // ms.
  return duration_cast<milliseconds>(now.time_since_epoch()).count() + local.tm_gmtoff * 1000;
}

}  // namespace

double Now(Clock clock) { return PerRun<Clocks>().now[static_cast<int>(clock)]; }

float Delta(Clock clock) { return PerRun<Clocks>().delta[static_cast<int>(clock)]; }

std::int64_t Frame() { return PerRun<Clocks>().frame; }

float Scale() { return PerRun<Clocks>().scale; }

void SetScale(float scale) { PerRun<Clocks>().scale = scale; }

std::int64_t LocalMs() {
  const auto& clock = Runtime::Instance().GetOptions().localClock;
  return clock ? clock(Now(Clock::Real)) : MachineLocalMs();
}

void Advance(double realSeconds, bool gameRuns) {
  Clocks& clocks = PerRun<Clocks>();
  const auto advance = [&](Clock clock, double seconds) {
    clocks.now[static_cast<int>(clock)] += seconds;
    clocks.delta[static_cast<int>(clock)] = static_cast<float>(seconds);
  };
  advance(Clock::Real, realSeconds);
  // A frame of 0.02 real seconds at scale 0.5 adds 0.01. While the game is stopped, its delta
  // becomes 0.
  advance(Clock::Game, gameRuns ? realSeconds * clocks.scale : 0);
  ++clocks.frame;
}

}  // namespace Quarvel::Time
