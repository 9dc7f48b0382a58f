// The update prompt's figures in the saved network data.
#pragma once
#include "app/services/IUpdateDataStore.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::app {

// Can be set up in two ways, by injection or by passing the manager directly.
class NetworkDataUpdateStore final : public IUpdateDataStore {
 public:
  // Leaves the manager null, so Inject must follow before any other method is called.
  NetworkDataUpdateStore() = default;
  // Usable at once, without Inject. Only the address is kept, so the manager must outlive this
  // store.
  explicit NetworkDataUpdateStore(storage::PlayerPrefsManager& playerPrefsManager)
      : _playerPrefsManager(&playerPrefsManager) {}
  void Inject(di::Injector& in);

  int NewestVersionCode() const override;
  int PromptLastSupportedVersionCode() const override;
  int LastInstalledVersionCode() const override;
  void SetLastInstalledVersionCode(int versionCode) override;
  void StoreUpdateData(const storage::UpdateData& data) override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::app
