/*
 * Forks a process for each number, as many at a time as there are cores, and carries each result
 * back through a pipe. The job runs in the child, so what it changes in memory is lost to the
 * parent; done runs in the parent and may change its variables. Results arrive in the order in
 * which the workers end, not by number.
 */
#include "prove/Workers.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <map>
#include <system_error>
#include <thread>

namespace Quarvel {
namespace {

struct Worker {
  int number = 0;
  int answer = -1;  ///< The reading end of its pipe.
};

// Must not return, or the child would go on with the parent's loop and start workers itself.
[[noreturn]] void Work(const std::function<std::string(int)>& job, int number, int pipe) {
  std::string answer;
  int status = EXIT_SUCCESS;
  try {
    answer = job(number);
  } catch (const std::exception& error) {
    answer = error.what();
    status = EXIT_FAILURE;
  }
  // No more than the pipe holds, since it is read only after the exit.
  if (write(pipe, answer.data(), std::min<std::size_t>(answer.size(), PIPE_BUF)) < 0) status = EXIT_FAILURE;
  std::exit(status);
}

std::pair<pid_t, Worker> StartWorker(const std::function<std::string(int)>& job, int number) {
  std::array<int, 2> ends{};
  // Text still in the buffers would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t process = pipe(ends.data()) == 0 ? fork() : -1;
  if (process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
  if (process == 0) Work(job, number, ends[1]);
  // With the parent's writing end closed, reading from a worker that died without a word gives the
  // end of the pipe instead of blocking.
  close(ends[1]);
  return {process, {number, ends[0]}};
}

std::string TakeAnswer(const Worker& worker) {
  std::string answer(PIPE_BUF, '\0');
  answer.resize(std::max<ssize_t>(read(worker.answer, answer.data(), answer.size()), 0));
  close(worker.answer);
  return answer;
}

}  // namespace

int RunInWorkers(std::string_view label, int first, int last, const std::function<std::string(int)>& job,
                 const std::function<void(int, const std::string&)>& done) {
  // The core count may be reported as 0 when it is unknown.
  const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
  std::map<pid_t, Worker> workers;
  int failures = 0;
  for (int next = first; next <= last || !workers.empty();) {
    while (next <= last && workers.size() < cores) workers.insert(StartWorker(job, next++));
    int status = 0;
    const auto ended = workers.extract(wait(&status));
    if (!ended) continue;
    const std::string answer = TakeAnswer(ended.mapped());
    // A death by signal gives a nonzero status too, so a crash counts as a failure.
    if (status == 0) {
      done(ended.mapped().number, answer);
    } else {
      ++failures;
      fmt::print("{} {} FAILED: {}\n", label, ended.mapped().number, answer.empty() ? "the process died" : answer);
    }
  }
  return failures;
}

}  // namespace Quarvel
