// The difficulty adjustment's reader of documents the server owns, over the server storage's public read:
// it waits for the connection and retries until the server answers; a missing document reads as empty.
#pragma once
#include <string>

#include "level_scene/IPublicDataReader.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerStorageManager;
}

namespace tilvane::level {

class ServerPublicDataReader final : public IPublicDataReader {
 public:
  using Interfaces = di::Interfaces<IPublicDataReader>;

  void Inject(di::Injector& in);
  async::Task<std::string> ReadPublicData(std::string collection, std::string key) override;

 private:
  server::ServerStorageManager* _serverStorageManager = nullptr;
};

}  // namespace tilvane::level
