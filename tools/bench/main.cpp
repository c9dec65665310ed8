// quarvel-bench: measures the real game's frames in the scenes that cost the most. See docs/benchmark.md.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "bench/Scenarios.h"
#include "drive/Protocol.h"

using namespace Quarvel;

namespace {

/// An easy level for the short run, and the smallest and the largest lot of a long one.
constexpr int kShortLevel = 2;
constexpr int kSmall = 30, kLarge = 1200;
constexpr int kShortRestFrames = 3;
constexpr double kKilobytesPerMegabyte = 1024;

// A scene to measure: the name is what `--only` matches and what failures and the memory line
// show, and `run` returns the report as text.
struct Job {
  std::string name;
  std::function<std::string()> run;
};

/// Runs the job in a child process; returns its peak memory in MB, or a negative number if it failed.
double RunApart(const Job& job) {
  // Text still in the buffer would be copied into the child by fork and printed twice.
  std::cout.flush();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) {
    int status = EXIT_SUCCESS;
    try {
      // The report is printed only once the job has returned, so a job that throws leaves its
      // failure line and no half report.
      std::cout << job.run();
    } catch (const std::exception& error) {
      std::cout << job.name << " failed: " << error.what() << '\n';
      status = EXIT_FAILURE;
    }
    std::cout.flush();
    // Leaves without running the exit handlers and static destructors inherited from the parent.
    // It does not flush C++ streams either, hence the flush before it.
    _exit(status);
  }
  int status = 0;
  rusage usage{};
  // Gives the usage of this one child, so each job's peak is separate from those of the jobs
  // before it.
  wait4(child, &status, 0, &usage);
  const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
  if (!succeeded && !WIFEXITED(status)) std::cout << job.name << " ended by signal " << WTERMSIG(status) << '\n';
  // Linux counts ru_maxrss in kilobytes: 262144 becomes 256 MB.
  return succeeded ? static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte : -1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    BenchSettings settings;
    std::string size = "720x1280";
    std::vector<int> levels;
    CLI::App app("Plays the costliest scenes of the game, drawing every frame, and reports what they took.");
    app.add_option("--size", size, "The screen, in pixels")->capture_default_str();
    app.add_option("--levels", levels, "The lots to play, in place of the smallest and the largest");
    app.add_option("--rest-frames", settings.restFrames, "Frames of each whole redraw")->capture_default_str();
    std::string only;
    app.add_option("--only", only, "Runs only the scenes whose name holds this: \"level\", \"city\", \"SkinBtn\"...");
    app.add_flag("--short", settings.shortRun, "Easy levels and few frames: proves only that every scene is measured");
    CLI11_PARSE(app, argc, argv);

    try {
      settings.screen = ParseScreenSize(size);
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      return EXIT_FAILURE;
    }
    // A short run overrides `--rest-frames`, but levels given by hand are kept.
    if (settings.shortRun) settings.restFrames = kShortRestFrames;
    if (levels.empty()) levels = settings.shortRun ? std::vector{kShortLevel} : std::vector{kSmall, kLarge};

    std::vector<std::string> buttons = DisplayButtons();
    if (settings.shortRun) buttons.resize(1);
    std::vector<Job> jobs;
    // One job for each level and each button, and two for the city and the puzzle.
    jobs.reserve(levels.size() + 2 + buttons.size());
    for (const int level : levels) {
      jobs.push_back({fmt::format("level {}", level), [=] { return MeasureLot(settings, level) + '\n'; }});
    }
    jobs.push_back({"the city", [=] { return MeasureCity(settings) + '\n'; }});
    jobs.push_back({"the grid puzzle", [=] { return MeasurePuzzle(settings) + '\n'; }});
    for (const std::string& button : buttons) {
      // Worked out here, by address, because the lambda holds its own copy of the string. The
      // first button's job prints the heading and the table header; the later ones add bare rows,
      // so that the output of several processes reads as one table.
      const bool first = &button == &buttons.front();
      jobs.push_back({button, [=] {
                        const std::string row = MeasureFirstOpening(settings, button);
                        return first ? "Screens opened for the first time, from the lot\n" + TableHeader() + row : row;
                      }});
    }

    int failures = 0;
    std::string memory = "Peak memory, MB:";
    // Matches any part of a name: "level" keeps both "level 30" and "level 1200".
    std::erase_if(jobs, [&](const Job& job) { return job.name.find(only) == std::string::npos; });
    for (const Job& job : jobs) {
      // Jobs run one after another, so they do not compete for the machine. A failure is counted
      // and shows as -1 in the memory line, and the remaining jobs still run.
      const double megabytes = RunApart(job);
      if (megabytes < 0) ++failures;
      memory += fmt::format(" {} {:.0f};", job.name, megabytes);
    }
    std::cout << '\n' << memory << '\n';
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "quarvel-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
