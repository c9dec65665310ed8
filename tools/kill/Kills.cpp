/*
 * Runs quarvel-drive as a child process on copies of a save and checks the files it leaves.
 * DriveRun owns the process, its pipes and the two threads that serve them. Replay lets one run
 * finish and compares its end with the recording; Kill deals the kills out to worker threads, each
 * with a folder of its own. Judge accepts a save only if its holdings are among the recorded
 * states and a new game then starts on it without errors.
 */
#include "kill/Kills.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Quarvel {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// After the answer to the command that a kill follows, it waits up to this long, so that it may land anywhere within
/// the next commands.
constexpr int kLongestDelayMicroseconds = 20'000;

/// quarvel-drive on a save folder, fed `input` on its standard input, its answers counted and its log kept in a file.
class DriveRun {
 public:
  DriveRun(const fs::path& drive, const fs::path& folder, std::string input) : m_input(std::move(input)) {
    int in[2];
    int out[2];
    // Several workers may fork at once. Without O_CLOEXEC a child would keep another run's pipe
    // ends open, and that run's reader would wait for an end that does not come. The copies made
    // by dup2 lose the flag, so they survive execl.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    // Both strings are made before the fork, because the child of a process with several threads
    // must not allocate memory before execl.
    const std::string log = (folder / "log.txt").string();
    const std::string data = folder.string();
    m_pid = fork();
    if (m_pid == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, STDERR_FILENO);
      for (const int end : {in[0], in[1], out[0], out[1], err}) close(end);
      execl(drive.c_str(), drive.c_str(), "--data-dir", data.c_str(), nullptr);
      // Reached only if execl fails. _exit leaves the buffers and exit handlers copied from the
      // parent alone, and Wait reports the 127.
      _exit(127);
    }
    // The parent has to drop its copies of the child's ends: the reader sees the end of the output
    // only when no write end is left open.
    close(in[0]);
    close(out[1]);
    // Writing and reading need separate threads, since a pipe holds only so much. One thread that
    // wrote all the input first could block while the child blocks on its unread answers.
    m_writer = std::thread([this, fd = in[1]] {
      for (std::size_t done = 0; done < m_input.size();) {
        const ssize_t wrote = write(fd, m_input.data() + done, m_input.size() - done);
        // A killed child makes the write fail here. That takes SIGPIPE being ignored, which Replay
        // and Kill see to before they start a run; otherwise the signal would end this process.
        if (wrote <= 0) break;
        done += wrote;
      }
      close(fd);
    });
    m_reader = std::thread([this, fd = out[0]] {
      char buffer[4096];
      for (ssize_t got = 0; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        const std::lock_guard lock(m_mutex);
        m_output.append(buffer, got);
        m_lines += static_cast<int>(std::count(buffer, buffer + got, '\n'));
      }
      close(fd);
    });
  }

  // When an exception drops a run early, this ends the child and joins the threads; destroying a
  // joinable std::thread would terminate the program.
  ~DriveRun() {
    if (!m_status) {
      kill(m_pid, SIGKILL);
      Wait();
    }
  }

  DriveRun(const DriveRun&) = delete;
  DriveRun& operator=(const DriveRun&) = delete;

  // waitpid gives 0 while the child runs. The status is kept once it comes, because a child can be
  // reaped only once and later calls must not ask again.
  bool Running() {
    if (m_status) return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid) return true;
    m_status = status;
    return false;
  }

  /// True when it had ended already.
  bool Kill() {
    const bool ended = !Running();
    if (!ended) kill(m_pid, SIGKILL);
    Wait();
    return ended;
  }

  int Wait() {
    if (!m_status) {
      int status = 0;
      waitpid(m_pid, &status, 0);
      m_status = status;
    }
    // Joining the reader lets it drain what is left in the pipe, so Output is complete once Wait
    // has returned.
    if (m_writer.joinable()) m_writer.join();
    if (m_reader.joinable()) m_reader.join();
    return *m_status;
  }

  /// Lines answered so far.
  int Answers() const { return m_lines; }

  std::string Output() {
    const std::lock_guard lock(m_mutex);
    return m_output;
  }

 private:
  std::string m_input;
  pid_t m_pid = -1;
  std::optional<int> m_status;
  std::thread m_writer;
  std::thread m_reader;
  std::mutex m_mutex;
  std::string m_output;
  std::atomic<int> m_lines = 0;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::string Describe(const Holdings& held) {
  std::string text;
  for (const auto& [key, value] : held) text += fmt::format(" {}={}", key, value);
  return text;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The target is removed first, so no file of an earlier run mixes with the copy.
void Renew(const fs::path& to, const fs::path& from) {
  fs::remove_all(to);
  fs::create_directories(to.parent_path());
  fs::copy(from, to, fs::copy_options::recursive);
}

/// What is wrong with the save that a killed run left in `folder`, if anything.
std::optional<std::string> Judge(const KillPlan& plan, const fs::path& folder, const std::set<Holdings>& states) {
  // Read from a copy, so that the game below meets the files just as the kill left them.
  const fs::path copy = plan.work / "copy";
  Renew(copy, folder);
  Holdings held;
  try {
    held = ReadHoldings(copy / "save.db");
  } catch (const std::exception& error) {
    return fmt::format("the save cannot be read: {}", error.what());
  }
  // The whole map must match one recorded state. Coins from before a purchase beside goods from
  // after it fail here, though each value was held at some time.
  if (!states.contains(held)) return "the save holds what the game never held:" + Describe(held);
  if (held.contains("CoinSign") && std::stoi(held.at("CoinSign")) < 0) return "the coins are below nought";

  // One command is enough: the game opens the save, answers and ends with its input. The run
  // truncates log.txt as it starts, so the log read below is this game's and not the killed one's.
  DriveRun game(plan.drive, folder, "state\n");
  const int status = game.Wait();
  const std::string log = ReadFile(folder / "log.txt");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the game does not start on the save: " + log;
  if (log.find("damaged") != std::string::npos) return "the game found the save damaged: " + log;
  // Parsing with exceptions off turns a broken answer into a discarded value, and the default of
  // -1 makes an answer without an error count fail too.
  const nlohmann::json state = nlohmann::json::parse(game.Output(), nullptr, false);
  if (state.is_discarded() || state.value("errors", -1) != 0) return "the game logged errors on the save: " + log;
  return std::nullopt;
}

int Lines(const std::string& text) { return static_cast<int>(std::ranges::count(text, '\n')); }

}  // namespace

double Replay(const KillPlan& plan, const Playthrough& playthrough) {
  std::signal(SIGPIPE, SIG_IGN);
  const fs::path folder = plan.work / "replay";
  Renew(folder, plan.startSave);
  const auto start = Clock::now();
  DriveRun run(plan.drive, folder, Joined(playthrough.commands));
  const int status = run.Wait();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const std::string output = run.Output();
  if (status != 0) throw std::runtime_error("the replay failed: " + ReadFile(folder / "log.txt"));
  // An exit status of 0 does not show that each command worked, so the answers are counted against
  // the commands and searched for an error.
  if (Lines(output) != std::ssize(playthrough.commands) || output.find("\"error\"") != std::string::npos) {
    throw std::runtime_error("the replay did not answer every command: " + output.substr(0, 2000));
  }
  const Holdings held = ReadHoldings(folder / "save.db");
  if (held != playthrough.states.back()) {
    throw std::runtime_error(fmt::format("the replay ended with{}, and the recording with{}", Describe(held),
                                         Describe(playthrough.states.back())));
  }
  return seconds;
}

KillFigures Kill(const KillPlan& plan, const Playthrough& playthrough) {
  std::signal(SIGPIPE, SIG_IGN);
  const std::set<Holdings> states(playthrough.states.begin(), playthrough.states.end());
  const std::string input = Joined(playthrough.commands);
  std::mutex mutex;
  KillFigures figures;
  // Starts at the highest possible count, so that std::min can only lower it.
  figures.fewestAnswers = static_cast<int>(playthrough.commands.size());
  // Each worker kills its own game, in its own folder, at moments of its own.
  const auto work = [&](int worker) {
    const KillPlan mine{plan.drive, plan.startSave, plan.work / fmt::format("worker-{}", worker)};
    const fs::path folder = mine.work / "run";
    Random random(plan.seed + worker);
    // Kills are numbered from 1 and dealt out in strides, so the workers need no shared counter:
    // with 3 jobs, worker 0 takes 1, 4, 7 and worker 1 takes 2, 5, 8.
    for (int kill = worker + 1; kill <= plan.kills; kill += plan.jobs) {
      Renew(folder, plan.startSave);
      // A draw of 0 waits for no answer, so the kill may land while the game is still starting.
      const int after = random.Int(0, static_cast<int>(playthrough.commands.size()) - 1);
      const auto delay = std::chrono::microseconds(random.Int(0, kLongestDelayMicroseconds));
      DriveRun run(plan.drive, folder, input);
      while (run.Answers() < after && run.Running()) std::this_thread::sleep_for(std::chrono::microseconds(200));
      std::this_thread::sleep_for(delay);
      const bool endedFirst = run.Kill();
      // Counted after Kill has joined the reader, so answers still in the pipe at the kill are
      // included.
      const int answers = Lines(run.Output());
      const std::optional<std::string> fault = Judge(mine, folder, states);
      // Taken only after the run and its judging, so the slow part goes on side by side and just
      // the shared figures wait their turn.
      const std::lock_guard lock(mutex);
      ++figures.kills;
      figures.endedFirst += endedFirst;
      figures.fewestAnswers = std::min(figures.fewestAnswers, answers);
      figures.mostAnswers = std::max(figures.mostAnswers, answers);
      if (!fault) continue;
      const fs::path kept = plan.work / fmt::format("failed-{}", kill);
      Renew(kept, folder);
      figures.failures.push_back(fmt::format("kill {}, {} µs after answer {} ({} answered): {} (kept in {})", kill,
                                             delay.count(), after, answers, *fault, kept.string()));
    }
  };
  std::vector<std::jthread> workers;
  workers.reserve(plan.jobs);
  for (int worker = 0; worker < plan.jobs; ++worker) workers.emplace_back(work, worker);
  // Destroying a jthread joins it, so every worker is done before the figures are returned.
  workers.clear();
  return figures;
}

}  // namespace Quarvel
