/*
 * Looks up the player's name afresh on each call, so the answer can change once a session appears.
 */
#include "teams/state/NakamaUtils.h"

#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UserData.h"

namespace tilvane::teams {

void NakamaUtils::Inject(di::Injector& in) { in(_playerPrefsManager)(_serverData); }

std::string NakamaUtils::GetNakamaUserName() const {
  // An existing session wins even when its Username is empty.
  if (_serverData && _serverData->Session) return _serverData->Session->Username;
  if (_playerPrefsManager && _playerPrefsManager->UserData) return _playerPrefsManager->UserData->Username();
  // With neither source the name is empty, which callers must expect.
  return {};
}

}  // namespace tilvane::teams
