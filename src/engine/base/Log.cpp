/*
 * Prints each line to standard error through one spdlog logger and then hands it to the listener,
 * if one is set. The logger, listener and error count share one static that the first call makes,
 * so they outlast a single run of the game. The count only goes up.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Quarvel::Log {
namespace {

struct State {
  State() { logger.set_pattern("%T.%e %^%-7l%$ %v"); }

  spdlog::logger logger{"quarvel", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::function<void(Level, std::string_view)> listener;
  int errors = 0;
};

State& TheState() {
  static State state;
  return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  // Indexed by `Level`, so both orders must agree: Warning is 1, which picks warn.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view text) {
  State& state = TheState();
  if (level == Level::Error) ++state.errors;
  state.logger.log(ToSpdlog(level), text);
  if (state.listener) state.listener(level, text);
}

int ErrorCount() { return TheState().errors; }

void SetPrintLevel(Level level) { TheState().logger.set_level(ToSpdlog(level)); }

void SetListener(std::function<void(Level, std::string_view)> listener) { TheState().listener = std::move(listener); }

}  // namespace Quarvel::Log
