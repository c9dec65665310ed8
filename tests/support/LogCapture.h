// Hears the log for as long as it lives, and fails the test for every error that the test did not ask about.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace Quarvel {

class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  /// The lines so far, of any level, that contain `part`.
  int Count(std::string_view part) const;
  /// The errors so far that contain `part` and were not taken before. They no longer fail the test.
  int TakeErrors(std::string_view part);

  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::vector<std::string> m_lines;
  std::vector<std::string> m_errors;
};

}  // namespace Quarvel
