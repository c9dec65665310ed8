// State that lasts for one run of the game. The Runtime owns all of it, so a test can stop the game and start it
// again in the same process and find nothing left over. Use this wherever you would write a mutable static:
//
//   struct VideoState { bool isForceVideo = false; };
//   bool& DontDestroy::isForceVideo() { return PerRun<VideoState>().isForceVideo; }
//
// A static Handle needs none of this: it reads as absent once its object is gone.
#pragma once

#include <functional>
#include <memory>

namespace Quarvel {
namespace Detail {

/// Registers a clean-up for the end of the run. Throws when no Runtime exists.
void AtEndOfRun(std::function<void()> cleanUp);

}  // namespace Detail

/// The run's one T, made on first use and destroyed, last made first, after all nodes.
template <class T>
T& PerRun() {
  static std::unique_ptr<T> instance;
  if (!instance) [[unlikely]] {
    auto made = std::make_unique<T>();
    Detail::AtEndOfRun([] { instance.reset(); });
    instance = std::move(made);
  }
  return *instance;
}

}  // namespace Quarvel
