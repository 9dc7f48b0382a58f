// One game per data folder. Two processes on one folder would race on the saved data (values written under
// one per-install key, read under another; one writer's changes lost to the other), so the game holds an
// exclusive lock on a lock file in the folder for as long as it runs. The lock is the kernel's (flock): it
// goes with the process, also when the process is killed, so a stale lock file never blocks a new start.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace tilvane::device {

class DataFolderLock {
 public:
  static constexpr const char* FileName = "tilvane.lock";

  enum class Outcome {
    Held,      // this process holds the folder
    InUse,     // another process holds it
    Unlocked,  // the lock file can be neither made nor opened (a read-only folder): nothing can be saved
               // there anyway, so the game goes on without the lock
  };

  // Tries once, without waiting. `lock` is set when the outcome is Held.
  static Outcome Acquire(const std::filesystem::path& folder, std::unique_ptr<DataFolderLock>& lock);

  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int descriptor) : _descriptor(descriptor) {}
  int _descriptor;
};

}  // namespace tilvane::device
