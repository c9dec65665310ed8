// Another program, run by a test. It is killed when this object ends, or when the test's own process does.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "support/TempFolder.h"

namespace Quarvel {

class Process {
 public:
  /// The program is looked for on the PATH; put "env" in front to change its environment.
  explicit Process(std::vector<std::string> command, std::string_view input = {});
  ~Process();

  /// One of the programs that the build has made.
  static std::string Built(std::string_view name);

  void Signal(int signal) const;
  bool Running();
  /// The exit status, or 128 plus the number of the signal that ended it. Throws when it does not end.
  int Wait();

  /// What it has written so far.
  std::string Output() const { return m_files.Read("out"); }
  std::string Errors() const { return m_files.Read("err"); }

 private:
  TempFolder m_files;
  int m_id = 0;
  std::optional<int> m_status;
};

/// Polls on the machine's clock, for what another process or thread does. False when it has not happened in a minute.
bool Eventually(const std::function<bool()>& condition);

}  // namespace Quarvel
