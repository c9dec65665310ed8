/*
 * Runs workers that report their end through an action, and chains them side by side or in turn.
 * Execute stores the finish action and starts the worker; the worker's report leads to Finish,
 * which takes that action out and runs it. All puts a shared countdown there, and Sequence the
 * start of the next promise.
 */
#include "core/Promise.h"

namespace Quarvel {

void Promise::Execute(Action finishAction) const {
  if (std::exchange(m_state->_hasExecute, true)) {
    throw std::invalid_argument("===>当前promise已经执行过了,请不要重新执行!");
  }
  // Stored before the worker starts, because a worker may report its end before it returns.
  m_state->_finishAction = std::move(finishAction);
  m_state->_workerAction([self = *this] { self.Finish(); });
}

// Letting go of the action matters: in a sequence it holds this very promise.
void Promise::Finish() const {
  // A second report finds an empty action and does nothing, so one promise cannot count twice in
  // All.
  if (const Action finish = std::exchange(m_state->_finishAction, {})) finish();
}

void Promise::All(const std::vector<Promise>& promises, Action callback) {
  if (promises.empty()) throw std::invalid_argument("===>promises数量为0!");
  const Action countOne = AfterCalls(promises.size(), std::move(callback));
  for (const Promise& promise : promises) promise.Execute(countOne);
}

void Promise::Sequence(std::vector<Promise> promises, Action callback) {
  if (promises.empty()) throw std::invalid_argument("promises 数量 < 1");
  Next(std::move(promises), 0, std::move(callback));
}

void Promise::Next(std::vector<Promise> promises, std::size_t curIndex, Action callback) {
  if (curIndex == promises.size()) return callback();
  promises[curIndex].Execute(
      [promises, curIndex, callback = std::move(callback)] { Next(promises, curIndex + 1, callback); });
}

Action AfterCalls(std::size_t count, Action done) {
  // The count is on the heap because copies of the action must share it. From 2, the first call
  // leaves 1 and the second runs `done`.
  return [left = std::make_shared<std::size_t>(count), done = std::move(done)] {
    if (--*left == 0) done();
  };
}

}  // namespace Quarvel
