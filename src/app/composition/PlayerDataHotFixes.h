// The one-time fixes' view of the saved data: the record of fixes run in the user data and the star
// balance. Grants go straight to the saved balances until the shop's resource manager grants items.
#pragma once
#include <vector>

#include "app/services/IHotFixPlayerData.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::app {

class PlayerDataHotFixes final : public IHotFixPlayerData {
 public:
  PlayerDataHotFixes() = default;
  explicit PlayerDataHotFixes(storage::PlayerPrefsManager& playerPrefsManager)
      : _playerPrefsManager(&playerPrefsManager) {}

  void Inject(di::Injector& in);

  const std::vector<int>& DoneHotFixActions() const override;
  void AddHotFixActionDoneId(int id) override;
  int Stars() const override;
  // Stars and coins; any other kind is refused with an error, never dropped silently.
  void GrantItem(const ShopItem& item) override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::app
