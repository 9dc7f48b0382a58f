/*
 * Forwards the player's own changes to the metadata network and prepares names and levels for
 * display. Initialize subscribes to the level event and wraps the name and avatar callbacks, then
 * pushes the current name and avatar once. The display methods only read their sources, so they
 * depend on Inject but not on Initialize.
 */
#include "teams/state/UserMetaDataManager.h"

#include "app/config/DesignConfigs.h"
#include "app/services/NameManager.h"
#include "platform/di/Injector.h"
#include "server/ConfigsManager.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/TeamRecords.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/UserMetaDataNetwork.h"

namespace tilvane::teams {

// The configs manager is the one optional dependency; GetPlayerName works without it.
void UserMetaDataManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_userMetaDataNetwork)(_teamConfig)(_badWordsFilterManager).Optional(_configsManager);
}

// Meant to run once: a second run would wrap the wrapped callbacks again and send each name or
// avatar change twice.
void UserMetaDataManager::Initialize() {
  IUserMetaDataNetwork* network = _userMetaDataNetwork;
  if (storage::CoreGameData* core = _playerPrefsManager->CoreGameData)
    _onLevelChanged = core->OnCurrentLevelChanged.Add([network](int level) { network->UpdateLevel(level); });
  if (storage::SettingsData* settings = _playerPrefsManager->SettingsData) {
    // The settings hold a single callback, not a list, so the earlier one is saved in the capture
    // and called first; plain assignment would silence it.
    settings->OnPlayerNameChanged = [network, before = settings->OnPlayerNameChanged](const std::string& name) {
      if (before) before(name);
      network->UpdateNickName(name);
    };
    settings->OnPlayerAvatarChanged = [network, before = settings->OnPlayerAvatarChanged](const std::string& url) {
      if (before) before(url);
      network->UpdateAvatar(url);
    };
    network->UpdateNickName(GetPlayerName());
    network->UpdateAvatar(settings->AvatarUrl());
  }
}

void UserMetaDataManager::Dispose() {
  // Zero means no subscription, so disposing twice, or without a level source, does nothing here.
  if (_onLevelChanged && _playerPrefsManager->CoreGameData)
    _playerPrefsManager->CoreGameData->OnCurrentLevelChanged.Remove(_onLevelChanged);
  _onLevelChanged = 0;
}

// Gives an empty name without settings data. The length comes from the served design config, or
// from the default in DesignConfigs when no configs manager is bound.
std::string UserMetaDataManager::GetPlayerName() const {
  if (!_playerPrefsManager->SettingsData) return {};
  const int nameLength = _configsManager ? _configsManager->GetConfigOfType<app::DesignConfigs>().nameLength
                                         : app::DesignConfigs().nameLength;
  return app::NameManager::Shorten(_playerPrefsManager->SettingsData->PlayerName(), nameLength);
}

std::string UserMetaDataManager::GetNickName(const std::string& serverReceivedNickName) const {
  std::string masked = _badWordsFilterManager->FindBadWordAndReplaceWithStar(serverReceivedNickName);
  // The test comes after the masking, so it covers both an empty name and one the filter reduced
  // to nothing.
  if (masked.empty()) return _teamConfig->LocalizedStringGuestUser().defaultValue;
  return masked;
}

// Level 0 gives "-", level 1 gives "1".
std::string UserMetaDataManager::GetLevelFromMetaData(const UserMetaData& userMetaData) {
  return userMetaData.level < 1 ? "-" : std::to_string(userMetaData.level);
}

}  // namespace tilvane::teams
