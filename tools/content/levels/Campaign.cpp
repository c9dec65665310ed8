/*
 * Worker threads draw level numbers from one shared counter until it passes the last, so a slow
 * level holds up only its own thread.
 */
#include "levels/Campaign.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "levels/Plan.h"

namespace Quarvel::Levels {

void ForEachLevel(const std::function<void(int number)>& work) {
  std::atomic<int> next = 1;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (int number = next++; number <= kLevelCount; number = next++) work(number);
    });
  }
  for (std::future<void>& worker : workers) worker.get();
}

std::vector<Level> MakeCampaign() {
  std::vector<Level> levels(kLevelCount);
  // Each call writes only its own slot of a vector sized beforehand, so the threads need no lock.
  ForEachLevel([&](int number) { levels[number - 1] = MakeLevel(number); });
  return levels;
}

}  // namespace Quarvel::Levels
