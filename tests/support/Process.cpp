/*
 * Runs a program as a child process with its standard streams on files, and tracks how it ends.
 * Running collects the exit status once and keeps it in m_status, which Signal, Wait and the
 * destructor go by.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace Quarvel {

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command, std::string_view input) {
  m_files.Write("in", input);
  const std::filesystem::path streams[] = {m_files / "in", m_files / "out", m_files / "err"};
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  // execvp finds the end of the arguments by this null.
  arguments.push_back(nullptr);

  m_id = fork();
  if (m_id < 0) throw std::runtime_error("cannot start " + command.front());
  // The parent is done here; all that follows runs in the child.
  if (m_id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (int stream = 0; stream < 3; ++stream) dup2(open(streams[stream].c_str(), O_RDWR | O_CREAT, 0600), stream);
  execvp(arguments.front(), arguments.data());
  perror(arguments.front());
  // Leaves without the exit handlers and destructors that the child inherited from the test
  // program.
  _exit(127);
}

Process::~Process() {
  if (!Running()) return;
  Signal(SIGKILL);
  waitpid(m_id, nullptr, 0);
}

std::string Process::Built(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void Process::Signal(int signal) const {
  // Once the child has been collected, its id may belong to another process.
  if (!m_status) kill(m_id, signal);
}

bool Process::Running() {
  if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id) {
    // An exit with 3 gives 3; a death by SIGKILL, signal 9, gives 137.
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !m_status;
}

int Process::Wait() {
  if (!Eventually([this] { return !Running(); })) throw std::runtime_error("the program does not end: " + Errors());
  return *m_status;
}

bool Eventually(const std::function<bool()>& condition) {
  // Real time, unlike the game tests' virtual seconds.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

}  // namespace Quarvel
