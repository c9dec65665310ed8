// The clocks. Game time follows the time scale; real time goes on while the game is paused.
#pragma once

#include <cstdint>

namespace Quarvel {

enum class Clock { Game, Real };

namespace Time {

/// Game seconds between two physics steps.
inline constexpr float kStep = 0.02f;

/// Seconds since the run began.
double Now(Clock clock = Clock::Game);
/// Seconds that the current frame covers.
float Delta(Clock clock = Clock::Game);
/// Frames begun so far.
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// The local wall clock, in milliseconds since 1970-01-01 00:00 local time.
std::int64_t LocalMs();

/// Begins a frame. Only the Runtime calls this.
void Advance(double realSeconds, bool gameRuns);

}  // namespace Time
}  // namespace Quarvel
