// The inbox's remote letters from the backend's public storage, and the server's clock.
#pragma once
#include "meta/flow/IRemoteLetterSource.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class RPCFunctionManager;
class ServerStorageManager;
}  // namespace tilvane::server

namespace tilvane::meta {

class ServerRemoteLetterSource final : public IRemoteLetterSource {
 public:
  void Inject(di::Injector& in);
  void ReadDocument(const std::string& collection, const std::string& key, std::function<void(std::string)> onRead) override;
  void GetServerTime(std::function<void(std::int64_t)> onTime, std::function<void()> onFail) override;

 private:
  server::ServerStorageManager* _serverStorageManager = nullptr;
  server::RPCFunctionManager* _rpcFunctionManager = nullptr;
};

}  // namespace tilvane::meta
