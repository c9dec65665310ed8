// The log, written to standard error, and the guard that keeps one failing callback from taking the game down.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace Quarvel::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something was wrong and has been put right, such as a bad stored value. Not counted as an error.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Errors logged since the process began.
int ErrorCount();

/// Lines below this level are not printed. They are still counted and heard by the listener.
void SetPrintLevel(Level level);

/// Lets a test or a tool hear every line. Pass nothing to stop.
void SetListener(std::function<void(Level, std::string_view)> listener = {});

}  // namespace Quarvel::Log

namespace Quarvel {

/// Runs a callback. An exception ends that callback only, and is logged as an error.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Write(Log::Level::Error, error.what());
  }
}

}  // namespace Quarvel
