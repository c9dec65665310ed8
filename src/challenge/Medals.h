// The medal rule of both kinds of challenge.
#pragma once

namespace Quarvel {

inline constexpr int kMostMedals = 3;

/// For a win that took `used` steps or seconds. The third medal's limit is the tighter one; any win earns the first.
constexpr int MedalsFor(int used, int secondLimit, int thirdLimit) {
  if (used <= thirdLimit) return kMostMedals;
  return used > secondLimit ? 1 : 2;
}

}  // namespace Quarvel
