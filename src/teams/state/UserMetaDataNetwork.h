// The player's public face on the server (application scope, under IUserMetaDataNetwork): the level in the
// user's metadata (RPC "edit level", sent directly, not through the team request sender: no loading, no
// envelope read) and the account's display name and avatar. Each call waits for the server connection first
// and is not awaited by its caller; a failure is logged and dropped (the next change repairs it).
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::teams {

// The payload of "edit level".
struct LevelMetaData {
  int level = 0;
};
TILVANE_JSON_FIELDS(LevelMetaData, level)

class IUserMetaDataNetwork {
 public:
  virtual ~IUserMetaDataNetwork() = default;
  virtual void UpdateLevel(int level) = 0;
  virtual void UpdateNickName(std::string nickName) = 0;
  virtual void UpdateAvatar(std::string avatarUrl) = 0;
};

class UserMetaDataNetwork : public IUserMetaDataNetwork {
 public:
  using Interfaces = di::Interfaces<IUserMetaDataNetwork>;
  static constexpr const char* EditLevelRPCID = "edit level";

  void Inject(di::Injector& in);
  void UpdateLevel(int level) override;
  void UpdateNickName(std::string nickName) override;
  void UpdateAvatar(std::string avatarUrl) override;

 private:
  static async::Task<> SendLevel(server::ServerData* serverData, std::weak_ptr<const bool> alive, int level);
  static async::Task<> SendAccount(server::ServerData* serverData, std::weak_ptr<const bool> alive,
                                   std::optional<std::string> displayName, std::optional<std::string> avatarUrl);

  server::ServerData* _serverData = nullptr;
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace tilvane::teams
