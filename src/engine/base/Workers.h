// A few threads for work that may go on beside the frames, such as reading pictures before they are drawn.
//
// A job belongs to whoever posted it. Its owner takes the result when it needs it: the work runs there and then if no
// worker has begun it yet, so taking never waits for a queue. A job let go of before a worker reached it is skipped.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Quarvel {

class Workers {
  struct Task {
    virtual ~Task() = default;
    virtual void Run() = 0;

    /// Whether this caller is the one to run it.
    bool Claim() { return !claimed.exchange(true); }

    std::atomic<bool> claimed = false;
  };

 public:
  template <class T>
  class Job : Task {
   public:
    explicit Job(std::function<T()> work) : m_work(std::move(work)) {}

    /// Once only. Rethrows what the work threw.
    T Take() {
      if (Task::Claim()) Run();
      std::unique_lock lock(m_mutex);
      m_finished.wait(lock, [this] { return m_done; });
      if (m_error) std::rethrow_exception(m_error);
      return std::move(m_result).value();
    }

   private:
    friend class Workers;

    void Run() override {
      std::optional<T> result;
      std::exception_ptr error;
      try {
        result.emplace(m_work());
      } catch (...) {
        error = std::current_exception();
      }
      const std::scoped_lock lock(m_mutex);
      m_result = std::move(result);
      m_error = error;
      m_done = true;
      m_finished.notify_all();
    }

    std::function<T()> m_work;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::optional<T> m_result;
    std::exception_ptr m_error;
    bool m_done = false;
  };

  /// Each thread runs `prepare` first, as for something that each thread needs of its own. What it throws is dropped:
  /// the same failure meets whoever needs the thing next.
  explicit Workers(int threads, const std::function<void()>& prepare = {});
  /// Work begun is finished; work not begun is left to be run by whoever takes it.
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// Urgent work goes before the rest: its owner is about to wait for it.
  template <class T>
  std::shared_ptr<Job<T>> Post(std::function<T()> work, bool urgent = false) {
    auto job = std::make_shared<Job<T>>(std::move(work));
    Queue(std::shared_ptr<Task>(job, static_cast<Task*>(job.get())), urgent);
    return job;
  }

 private:
  void Queue(const std::shared_ptr<Task>& task, bool urgent);
  void Serve();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::weak_ptr<Task>> m_queue;
  bool m_stopping = false;
  std::vector<std::thread> m_threads;
};

}  // namespace Quarvel
