// The log, for a text that is ready-made. To format one, use engine/base/Log.h.
#pragma once

#include "engine/base/Log.h"

namespace Quarvel::MyLog {

inline void Info(std::string_view text) { Log::Write(Log::Level::Info, text); }
inline void Error(std::string_view text) { Log::Write(Log::Level::Error, text); }

}  // namespace Quarvel::MyLog
