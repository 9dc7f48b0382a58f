/*
 * Starts a server-time request at start-up or on connection, and lets the answer decide on a pack.
 * The answer updates three things in turn: the waiting pack, the project flag and the saved visit
 * time. Granting later empties the waiting pack.
 */
#include "ui/WelcomeBackManager.h"

#include <string>

#include "app/config/ShopPackages.h"
#include "app/services/DateTime.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "economy/shop/RewardManager.h"
#include "platform/di/Injector.h"
#include "server/RPCFunctionManager.h"
#include "server/ServerData.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::ui {

WelcomeBackManager::WelcomeBackManager() : _alive(std::make_shared<bool>(true)) {}

// Answers still under way hold a weak reference to this flag, so they can tell that the manager is
// gone.
WelcomeBackManager::~WelcomeBackManager() { *_alive = false; }

void WelcomeBackManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager)
      .Optional(_rewardManager)
      .Optional(_projectData)
      .Optional(_shopPackages)
      .Optional(_rpcFunctionManager)
      .Optional(_serverData);
}

void WelcomeBackManager::Initialize() {
  if (_serverData == nullptr) return;
  if (_serverData->IsConnected()) Check();
  // Zero means not subscribed; the test keeps a repeated Initialize from adding a second handler,
  // which would double the checks.
  if (_connectSubscription == 0) _connectSubscription = _serverData->OnConnect.Add([this] { Check(); });
}

void WelcomeBackManager::Dispose() {
  if (_serverData != nullptr && _connectSubscription != 0) _serverData->OnConnect.Remove(_connectSubscription);
  _connectSubscription = 0;
}

void WelcomeBackManager::Check() {
  if (_rpcFunctionManager == nullptr) return;
  std::weak_ptr<bool> alive = _alive;
  _rpcFunctionManager->GetRemoteServerTime(
      [this, alive](app::DateTime serverTime, std::int64_t) {
        // This test must come before any use of the captured manager pointer, which does not keep
        // the manager alive.
        if (alive.expired() || !*alive.lock()) return;
        OnServerTime(serverTime);
      },
      [] {});
}

void WelcomeBackManager::OnServerTime(const app::DateTime& serverTime) {
  if (_playerPrefsManager == nullptr || _playerPrefsManager->GameData == nullptr) return;
  storage::GameData& data = *_playerPrefsManager->GameData;
  const app::DateTime now = serverTime.ToUniversalTime();
  const app::DateTime lastVisit = app::DateTime::FromBinary(data.LastGameVisitTime()).ToUniversalTime();
  // Dividing as doubles keeps part days: 7 days and 12 hours gives 7.5, where whole-number
  // division would give 7 and miss the over-7 limit.
  const double daysAway = static_cast<double>(now.Ticks - lastVisit.Ticks) / static_cast<double>(app::DateTime::TicksPerDay);
  if (daysAway < 0) app::LogHelper::WriteWarning("Welcome back: the saved visit time is after the server's time; no pack");
  const app::WelcomeBackReward* pack = _shopPackages != nullptr && daysAway > 0 ? _shopPackages->GetWelcomeBackReward(daysAway) : nullptr;
  // Only a new long absence replaces the pack; a short one leaves a waiting pack waiting.
  if (pack != nullptr) _activeWelcomeBackPack = pack->RewardItems;
  if (_projectData != nullptr) _projectData->CanReceiveWelcomeBackReward = pack != nullptr || !_activeWelcomeBackPack.empty();
  // Saved after the absence was measured, since saving earlier would make it zero. It is also
  // saved when the old time lay ahead of the server's, so the next absence counts from a valid
  // point.
  data.SetLastGameVisitTime(now.ToBinary());
}

void WelcomeBackManager::GrantWelcomeBackRewards() {
  if (_activeWelcomeBackPack.empty()) return;
  const std::vector<app::ShopItem> pack = std::move(_activeWelcomeBackPack);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly, and before the
  // grant, so that a nested call would find no pack.
  _activeWelcomeBackPack.clear();
  if (_rewardManager != nullptr) _rewardManager->GrantWelcomeBackRewards(pack);
}

}  // namespace tilvane::ui
