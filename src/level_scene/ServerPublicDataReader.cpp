/*
 * Passes a public read on to the injected storage manager and hands back just the item's JSON
 * text.
 */
#include "level_scene/ServerPublicDataReader.h"

#include "platform/di/Injector.h"
#include "server/ServerStorageManager.h"
#include "storage/StorageItem.h"

namespace tilvane::level {

void ServerPublicDataReader::Inject(di::Injector& in) { in(_serverStorageManager); }

// Both strings are taken by value, so the coroutine owns them for as long as it is suspended.
async::Task<std::string> ServerPublicDataReader::ReadPublicData(std::string collection, std::string key) {
  storage::StorageItem item = co_await _serverStorageManager->ReadPublicData(std::move(key), std::move(collection));
  co_return std::move(item.JsonValue);
}

}  // namespace tilvane::level
