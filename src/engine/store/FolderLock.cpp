#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Quarvel {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    m_descriptor = open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0) error.assign(errno, std::generic_category());
  }
  if (error) throw std::runtime_error(fmt::format("Cannot keep the save in {}: {}.", folder.string(), error.message()));

  // Any other failure is a file system without locks, which is no reason to refuse to play.
  if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(m_descriptor);
    throw std::runtime_error(
        fmt::format("Another copy of the game is already running on the save in {}. Close it first.", folder.string()));
  }
}

FolderLock::~FolderLock() { close(m_descriptor); }

}  // namespace Quarvel
