/*
 * Runs posted tasks on a fixed set of threads that share one queue, guarded by `m_mutex`. The
 * queue holds weak pointers, so a job whose owner has let go of it expires there. `Claim` settles
 * whether a worker or the taker runs a task.
 */
#include "engine/base/Workers.h"

namespace Quarvel {

Workers::Workers(int threads, const std::function<void()>& prepare) {
  for (int i = 0; i < threads; ++i) {
    m_threads.emplace_back([this, prepare] {
      try {
        if (prepare) prepare();
      } catch (...) {
        // Met again where it matters.
      }
      Serve();
    });
  }
}

Workers::~Workers() {
  {
    const std::scoped_lock lock(m_mutex);
    m_stopping = true;
    m_queue.clear();
  }
  m_wake.notify_all();
  for (std::thread& thread : m_threads) thread.join();
}

void Workers::Queue(const std::shared_ptr<Task>& task, bool urgent) {
  {
    const std::scoped_lock lock(m_mutex);
    urgent ? m_queue.push_front(task) : m_queue.push_back(task);
  }
  m_wake.notify_one();
}

void Workers::Serve() {
  for (;;) {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
    if (m_stopping) return;
    // The shared pointer keeps the job alive through `Run`, even if its owner lets go meanwhile.
    const std::shared_ptr<Task> task = m_queue.front().lock();
    m_queue.pop_front();
    lock.unlock();
    if (task && task->Claim()) task->Run();
  }
}

}  // namespace Quarvel
