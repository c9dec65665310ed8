// Plays a recorded playthrough in quarvel-drive, kills it with SIGKILL at a random moment, and judges the save it left.
#pragma once

#include "kill/Playthrough.h"

namespace Quarvel {

struct KillFigures {
  int kills = 0;
  /// The game had written that many commands' worth before the kill, at the least and at the most.
  int fewestAnswers = 0;
  int mostAnswers = 0;
  /// Runs that had ended of themselves before their kill came.
  int endedFirst = 0;
  std::vector<std::string> failures;
};

struct KillPlan {
  std::filesystem::path drive;
  std::filesystem::path startSave;  ///< The folder that each run starts from.
  std::filesystem::path work;       ///< A folder to play in; a failing save is kept below it.
  int kills = 0;
  std::uint64_t seed = 1;
  int jobs = 1;  ///< Games killed side by side.
};

/// Plays the whole playthrough once, unkilled, and throws unless it ends in the recorded state. Returns its seconds.
double Replay(const KillPlan& plan, const Playthrough& playthrough);

/// Each kill follows the answer to a command drawn evenly from the playthrough, after a random delay.
KillFigures Kill(const KillPlan& plan, const Playthrough& playthrough);

}  // namespace Quarvel
