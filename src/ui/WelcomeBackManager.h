// Application-wide: a player back after more than a week away gets a welcome-back pack. At start-up, and
// again at every later connection, the absence is measured from the saved visit time to the server's time
// and the visit time becomes the server's time. Over 7 days picks a pack by the absence (up to 13 days the
// first, up to 20 the second, beyond the third), replacing any pack still waiting; the popup's handler reads
// ProjectData.CanReceiveWelcomeBackReward, which stays true while a pack waits, so a reconnection minutes
// later never loses a pack not yet granted. A saved visit time after the server's time gives no pack.
// Without a server time nothing changes. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct DateTime;
class ProjectData;
struct ShopPackages;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::server {
class RPCFunctionManager;
class ServerData;
}  // namespace tilvane::server
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class WelcomeBackManager : public di::IInitializable, public di::IDisposable {
 public:
  WelcomeBackManager();
  ~WelcomeBackManager() override;
  void Inject(di::Injector& in);

  void Initialize() override;
  void Dispose() override;

  // The pack waiting to be granted; empty when none waits.
  const std::vector<app::ShopItem>& GetWelcomeBackPack() const { return _activeWelcomeBackPack; }
  // Grants the waiting pack and clears it.
  void GrantWelcomeBackRewards();
  // The check with the server's time: picks a pack for a long absence and saves the visit time.
  void OnServerTime(const app::DateTime& serverTime);

 private:
  void Check();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  app::ProjectData* _projectData = nullptr;
  const app::ShopPackages* _shopPackages = nullptr;
  server::RPCFunctionManager* _rpcFunctionManager = nullptr;
  server::ServerData* _serverData = nullptr;
  std::vector<app::ShopItem> _activeWelcomeBackPack;
  std::uint64_t _connectSubscription = 0;
  // Shared with the server's answers, which may come after the manager is gone.
  std::shared_ptr<bool> _alive;
};

}  // namespace tilvane::ui
