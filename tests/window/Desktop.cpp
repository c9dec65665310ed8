/*
 * Starts Xvfb as a child, reads the display number it chose from its output, and points this
 * process's environment at that display, so a window or child process must come after this object.
 * Window and mouse actions are then xdotool processes, one for each call, and a failing one throws
 * with its error text.
 */
#include "Desktop.h"

#include <csignal>

#include "engine/assets/Attributes.h"

namespace Quarvel {

Desktop::Desktop()
    : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", kSize.x, kSize.y)}) {
  // The newline tells a complete number from one read halfway; a server that has already exited
  // ends the wait early.
  Eventually([this] { return m_server.Output().ends_with('\n') || !m_server.Running(); });
  if (m_server.Output().empty()) throw std::runtime_error("Xvfb does not start: " + m_server.Errors());
  setenv("DISPLAY", fmt::format(":{}", std::stoi(m_server.Output())).c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

// Asked, and not killed, so that it takes its socket away.
Desktop::~Desktop() {
  m_server.Signal(SIGTERM);
  Eventually([this] { return !m_server.Running(); });
}

std::string Desktop::OnWindow(const std::string& commands) const {
  std::vector<std::string> line{"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quarvel$"};
  for (const std::string_view word : Words(commands)) line.emplace_back(word);
  Process tool(line);
  if (tool.Wait() != 0) throw std::runtime_error("xdotool " + commands + ": " + tool.Errors());
  return tool.Output();
}

void Desktop::Drag(glm::ivec2 from, glm::ivec2 to) const {
  const auto moveTo = [](glm::ivec2 point) { return fmt::format("mousemove --window %1 {} {}", point.x, point.y); };
  // The stop halfway makes the pointer move while the button is down before it reaches the end:
  // from (100, 100) to (300, 100) it passes (200, 100).
  OnWindow(fmt::format("{} mousedown 1 {} {} mouseup 1", moveTo(from), moveTo((from + to) / 2), moveTo(to)));
}

}  // namespace Quarvel
