// The rules of the daily time race: ten hours for forty levels, with a prize at each of four stages.
#pragma once

#include <array>
#include <optional>

namespace Quarvel::TimeRace {

struct Stage {
  int levels;  ///< Passed since the race began.
  int coins;   ///< The last stage gives a skin chip instead, while one can be won.
  void (*report)();
};

inline constexpr int kSeconds = 10 * 3600;
inline constexpr int kStageCount = 4;
extern const std::array<Stage, kStageCount> kStages;

struct Prize {
  int stage;  ///< Index into `kStages`.
  bool chip;
};

void Begin();
int SecondsLeft();
int SecondsElapsed();
/// A race that is running is over.
void RunOut();
/// Every stage has been reached.
bool Completed();
/// What the race is heading for. It must not be completed.
Prize NextPrize();

/// Counts a won level. When that reaches a stage, the stage is stored with its chip, and returned: a stage that pays
/// coins leaves them to the caller, who stores them with the rest of the win (see RaceAwards::Count).
std::optional<Prize> AddCrossLevel();

}  // namespace Quarvel::TimeRace
