// The player's backend user name, by which every team screen recognises the player (team leader, own chat
// messages, reported lists). Application scope.
#pragma once
#include <string>

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class NakamaUtils {
 public:
  void Inject(di::Injector& in);
  // The session's user name when a backend session exists, otherwise the one stored in the player's UserData.
  std::string GetNakamaUserName() const;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::ServerData* _serverData = nullptr;
};

}  // namespace tilvane::teams
