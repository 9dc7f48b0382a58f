/*
 * Adapts the storage and RPC managers to the callback interface of the letter source. Either
 * manager may be absent, and the caller is then answered immediately, inside the call itself.
 */
#include "meta/flow/ServerRemoteLetterSource.h"

#include <utility>

#include "platform/di/Injector.h"
#include "server/RPCFunctionManager.h"
#include "server/ServerStorageManager.h"

namespace tilvane::meta {

void ServerRemoteLetterSource::Inject(di::Injector& in) { in.Optional(_serverStorageManager).Optional(_rpcFunctionManager); }

void ServerRemoteLetterSource::ReadDocument(const std::string& collection, const std::string& key,
                                            std::function<void(std::string)> onRead) {
  // Without storage the reader still gets an answer, an empty string, so it is not left waiting.
  if (_serverStorageManager == nullptr) {
    onRead(std::string());
    return;
  }
  // ReadPublicData takes the key before the collection, the reverse of this method. Both are
  // strings, so a mix-up would still compile.
  _serverStorageManager->ReadPublicData(key, collection, [onRead = std::move(onRead)](storage::StorageItem item) {
    onRead(std::move(item.JsonValue));
  });
}

void ServerRemoteLetterSource::GetServerTime(std::function<void(std::int64_t)> onTime, std::function<void()> onFail) {
  if (_rpcFunctionManager == nullptr) {
    onFail();
    return;
  }
  _rpcFunctionManager->GetRemoteServerTime([onTime = std::move(onTime)](app::DateTime, std::int64_t seconds) { onTime(seconds); },
                                           std::move(onFail));
}

}  // namespace tilvane::meta
