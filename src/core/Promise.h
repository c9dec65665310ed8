// A unit of asynchronous work that runs once, and ways to combine several. Copies refer to the same unit.
#pragma once

#include <vector>

#include "engine/base/Handle.h"

namespace Quarvel {

class Promise {
 public:
  /// Does the work, and calls the action that it is given when done; perhaps before it returns.
  using Worker = std::function<void(Action)>;

  explicit Promise(Worker worker) : m_state(std::make_shared<State>(State{{}, std::move(worker)})) {}

  /// Throws the second time.
  void Execute(Action finishAction) const;
  void Finish() const;

  /// All at once, or one after another; then `callback`. Both throw for an empty list.
  static void All(const std::vector<Promise>& promises, Action callback);
  static void Sequence(std::vector<Promise> promises, Action callback);

 private:
  struct State {
    Action _finishAction;
    Worker _workerAction;
    bool _hasExecute = false;
  };

  static void Next(std::vector<Promise> promises, std::size_t curIndex, Action callback);

  std::shared_ptr<State> m_state;
};

/// An action that runs `done` on the last of `count` calls, counted over all its copies.
Action AfterCalls(std::size_t count, Action done);

}  // namespace Quarvel
