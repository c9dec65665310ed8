/*
 * Makes a uniquely named folder under the system's temporary path and owns it: files are written
 * and read by names relative to it, and the destructor deletes the whole tree.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace Quarvel {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "quarvel-test-XXXXXX";
  // mkdtemp fills in the six X's in place, so the real path is known only after it returns.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  m_path = pattern;
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
  std::filesystem::create_directories((m_path / name).parent_path());
  std::ofstream(m_path / name, std::ios::binary) << content;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
  std::ifstream file(m_path / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace Quarvel
