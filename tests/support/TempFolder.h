// An empty folder of a test's own, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace Quarvel {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

  /// Makes the folders on the way.
  void Write(const std::filesystem::path& name, std::string_view content) const;
  /// Empty for a missing file.
  std::string Read(const std::filesystem::path& name) const;

 private:
  std::filesystem::path m_path;
};

}  // namespace Quarvel
