/*
 * Reads and writes the update prompt's version codes through the player prefs' NetworkData,
 * keeping no copy, so each getter asks the stored data again. The manager has to be set, by Inject
 * or the constructor, before the first query or write.
 */
#include "app/composition/NetworkDataUpdateStore.h"

#include "platform/di/Injector.h"
#include "storage/NetworkData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UpdateData.h"

namespace tilvane::app {

void NetworkDataUpdateStore::Inject(di::Injector& in) { in(_playerPrefsManager); }

int NetworkDataUpdateStore::NewestVersionCode() const {
  return _playerPrefsManager->NetworkData->GetUpdateData().newestVersionCode;
}

int NetworkDataUpdateStore::PromptLastSupportedVersionCode() const {
  return _playerPrefsManager->NetworkData->GetUpdateData().promptLastSupportedVersionCode;
}

int NetworkDataUpdateStore::LastInstalledVersionCode() const {
  return _playerPrefsManager->NetworkData->LastInstalledVersionCode();
}

void NetworkDataUpdateStore::SetLastInstalledVersionCode(int versionCode) {
  _playerPrefsManager->NetworkData->SetLastInstalledVersionCode(versionCode);
}

// Hands over the whole record that the first two getters read from; the last installed version
// code is written separately through its own setter.
void NetworkDataUpdateStore::StoreUpdateData(const storage::UpdateData& data) {
  _playerPrefsManager->NetworkData->SetUpdateData(data);
}

}  // namespace tilvane::app
