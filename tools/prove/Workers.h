// Runs independent jobs on all cores. A process holds one game at a time, so each job gets a process of its own, and a
// crash costs only that job.
#pragma once

#include <functional>
#include <string>

namespace Quarvel {

/// Runs `job` for each number from `first` to `last`, and hands the texts that they return to `done` as they come in.
/// A job that throws or dies is printed under `label`; returns how many did.
int RunInWorkers(std::string_view label, int first, int last, const std::function<std::string(int)>& job,
                 const std::function<void(int, const std::string&)>& done);

}  // namespace Quarvel
