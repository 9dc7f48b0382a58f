// Keeps the player's public face on the server up to date and turns other players' data into display text
// (application scope). At start it hooks the player's level, name and avatar changes to the metadata
// network (each change is sent once the connection is up) and pushes the name as shown and the avatar; the
// level is sent only when it changes. Hooks already set on the player's name and avatar keep running.
#pragma once
#include <cstdint>
#include <string>

#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ConfigsManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class BadWordsFilterManager;
class IUserMetaDataNetwork;
struct TeamConfig;
struct UserMetaData;

class UserMetaDataManager : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // The name with bad words starred; the guest-user text when that is empty.
  std::string GetNickName(const std::string& serverReceivedNickName) const;
  // "-" below level 1, otherwise the level.
  static std::string GetLevelFromMetaData(const UserMetaData& userMetaData);
  // The stored player name, cut to the design's name length.
  std::string GetPlayerName() const;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  IUserMetaDataNetwork* _userMetaDataNetwork = nullptr;
  server::ConfigsManager* _configsManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
  std::uint64_t _onLevelChanged = 0;
};

}  // namespace tilvane::teams
