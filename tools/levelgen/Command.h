// The command line of quarvel-levelgen.
#pragma once

#include <ostream>

namespace Quarvel::LevelGen {

/// Returns the exit code.
int RunCommand(int argc, const char* const* argv, std::ostream& log);

}  // namespace Quarvel::LevelGen
