#include "platform/device/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tilvane::device {

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                std::unique_ptr<DataFolderLock>& lock) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string file = (folder / FileName).string();
  int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file left by an earlier run in a folder that has since become read-only can still be locked.
  if (descriptor < 0) descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return Outcome::Unlocked;
  int result = 0;
  do {
    result = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    ::close(descriptor);
    return error == EWOULDBLOCK ? Outcome::InUse : Outcome::Unlocked;
  }
  lock.reset(new DataFolderLock(descriptor));
  return Outcome::Held;
}

DataFolderLock::~DataFolderLock() { ::close(_descriptor); }

}  // namespace tilvane::device
