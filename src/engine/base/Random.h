// A seeded generator with its own ranges and shuffle. The standard distributions differ between libraries; these give
// the same numbers everywhere, which generated levels and replayed runs rely on.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Quarvel {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : m_state(seed) {}

  /// 64 random bits (SplitMix64).
  std::uint64_t Next() {
    std::uint64_t z = m_state += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  /// Both ends included; `low` when the range is empty.
  int Int(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
  }

  float Float(float low = 0, float high = 1) {
    return low + (high - low) * static_cast<float>(Next() >> 40) * 0x1p-24f;
  }

  bool Chance(float probability) { return Float() < probability; }

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Int(0, static_cast<int>(std::size(list)) - 1)];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i)]);
  }

 private:
  std::uint64_t m_state;
};

}  // namespace Quarvel
