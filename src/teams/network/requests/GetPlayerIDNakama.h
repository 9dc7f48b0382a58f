// The signed-in player's backend user id (map scene, under IGetPlayerID). Never throws to its caller: every
// failure (no session, a refused call) becomes onFailure().
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::teams {

class IGetPlayerID {
 public:
  virtual ~IGetPlayerID() = default;
  virtual async::Task<> GetID(std::function<void(std::string)> onSuccess, std::function<void()> onFailure) = 0;
};

class GetPlayerIDNakama final : public IGetPlayerID {
 public:
  using Interfaces = di::Interfaces<IGetPlayerID>;
  void Inject(di::Injector& in);
  async::Task<> GetID(std::function<void(std::string)> onSuccess, std::function<void()> onFailure) override;

 private:
  server::ServerData* _serverData = nullptr;
};

}  // namespace tilvane::teams
