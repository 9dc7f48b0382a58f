#include "server/ServerStorageManager.h"

#include "platform/async/Waits.h"

namespace tilvane::server {

async::Task<std::optional<bool>> ServerStorageManager::Write(storage::StorageItem, bool, bool, bool, bool, bool) {
  co_return false;
}

async::Task<std::optional<storage::StorageItem>> ServerStorageManager::Read(std::string, std::string, std::string, bool,
                                                                            bool) {
  co_await async::WaitUntil([] { return false; });
  co_return std::nullopt;
}

}  // namespace tilvane::server
