// Keeps the player's backend account metadata (display name, stars, highest level) in step with the game,
// for friends, invitations and leaderboards to show. Once per run, after the first connection, the account
// is read and fresh metadata is pushed with "changeusermetadata" when the stars, the level or the name
// differ; a confirmed new name pushes again. The metadata read at start stays the reference for the whole
// run. A failed read or push is dropped: the next run compares again. Main thread.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "platform/core/Clock.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
class NetworkHelper;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::server {

class ConfigsManager;
class ServerData;

// The account's metadata as other players read it; field names as the backend keeps them.
struct UserAccountMatedata {
  std::optional<std::string> displayName;
  std::optional<std::string> avatar;
  int maxLevel = 0;
  int stars = 0;
  int donatedResources = 0;
  int teammateHelps = 0;
  std::int64_t lastUpdatedFileTimeUtc = 0;  // 100-nanosecond intervals since 1601-01-01 00:00 UTC

  // Lenient: a missing or mistyped field keeps its default; text that is no JSON object gives none.
  static std::optional<UserAccountMatedata> Parse(const std::string& text);
};

class ProfileManager : public di::IInitializable {
 public:
  static constexpr const char* UpdateMetadataRpcId = "changeusermetadata";

  ~ProfileManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  void Setup();
  void OnUserInfoReceived(backend::Account userInfo);
  bool ShouldUpdateDisplayName() const;
  // Sends `newMeta`, or with none a record of the player's name, stars and level stamped now.
  async::Task<> UpdateMetadata(std::optional<UserAccountMatedata> newMeta);
  // Called when the player confirms the name input.
  void TryUpdateDisplayName();

  const std::optional<backend::Account>& CurrentUserAccount() const { return _currentUserAccount; }
  void SetCurrentUserAccount(std::optional<backend::Account> account);

  static std::int64_t ToFileTimeUtc(core::TimePoint time);

 private:
  std::string PlayerName() const;
  // A failed push is logged and dropped.
  void SendInBackground();

  ServerData* _serverData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::NetworkHelper* _networkHelper = nullptr;
  ConfigsManager* _configsManager = nullptr;
  std::optional<UserAccountMatedata> _currentMetadata;
  std::optional<backend::Account> _currentUserAccount;
  bool _setupDone = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::server
