// Keeps a second copy of the game out of a data folder. The lock is on a file of its own, so that tools can still read
// the save, and the system lifts it when the process ends, however that happens.
#pragma once

#include <filesystem>

namespace Quarvel {

class FolderLock {
 public:
  /// Makes the folder when it is missing. Throws, with a message for the player, when it is unusable or taken.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int m_descriptor = -1;
};

}  // namespace Quarvel
