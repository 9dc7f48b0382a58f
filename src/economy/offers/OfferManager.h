// The personal offers (starter, special, double, extra move, decorative double): which run, since when and
// until when, which popup layout each shows, and what happens when one ends or is bought. Application-wide;
// main thread only.
//
// Check() re-evaluates every provider in binding order: ended offers are closed first (an unbought end adds
// the type's `segmentDecrementOnRefuse`, counts toward `numberOfRefusesToSwitchPrefab` and applies the
// condition resets), then a type that is not active may activate: the remote document's offer first
// (`startTime`..`endTime` inclusive, `minVersion`, never the same `number` twice in a row, its duration
// capped by `deadline`), else the local one once `restTime` hours have passed since the type's last
// activation. One run at a time: a Check() during a run (say from an OnActiveOffersChange handler) asks for
// one more run after it.
//
// Every return to the map runs Check(). The remote document is read from server storage (OffersConfig `collection`/`key`) at start; a document
// that does not read keeps the last good one. Moments are the server's time once known, else the device's.
// While the shop is switched off no offer counts as active.
#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/config/OfferType.h"
#include "app/config/OffersConfig.h"
#include "app/config/RemoteOffersConfig.h"
#include "app/config/ShopPackage.h"
#include "app/services/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/rx/Subscription.h"

namespace tilvane::app {
struct BuildConfigs;
struct CoreMetaData;
class IGameStateManager;
class ServerTimeManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerStorageManager;
}
namespace tilvane::analytics {
class NotificationManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class GeneralOfferProvider;
class OfferProvider;
class ShopData;
class ShopManager;

class OfferManager : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  OfferManager();
  ~OfferManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  // Once a second: an offer whose time ran out leaves the running set (OnActiveOffersChange).
  void Tick() override;
  void Dispose() override;

  void Check();

  // False while the shop is switched off; else whether a remote or a local offer of the type runs.
  bool IsOfferActive(app::OfferType type) const;
  // The types now active, remote and local, in type order.
  std::vector<app::OfferType> GetActiveOfferTypes() const;
  // Null when the type has no provider or no properties row.
  const app::LocalOfferProperties* GetLocalOfferProperties(app::OfferType type) const;
  // The remote offer's forced layout when it has one, else the layout selected for the type, else 0.
  int GetPrefabIndex(app::OfferType type) const;
  // Activation plus duration; none while the shop is off or no offer of the type runs.
  std::optional<app::DateTime> GetActiveOfferDeadline(app::OfferType type) const;
  // The packages of the active offer (a package id the shop does not know is skipped and logged).
  std::vector<app::ShopPackage> GetActiveOfferShopPackages(app::OfferType type) const;
  // The title of the active offer at a placement: its own, else its group's; empty when it has none.
  std::string GetActiveOfferTitle(app::OfferType type, app::UIPlacement placement) const;
  // Shows the first active offer that has a provider: remote ones first when asked (last otherwise).
  bool Show(bool prioritizeRemoteOffers);

  // Takes a remote document's text; false (keeping the last good document, and logging collection and key)
  // when it does not read.
  bool ApplyRemoteDocument(const std::string& jsonText);
  const std::optional<app::RemoteOffersConfig>& RemoteDocument() const { return _remote; }

  // The developer panel's switches. DebugActivateOffer activates the type's first local offer for its
  // duration, conditions aside; SetActiveOffers makes exactly these types run (ending the others as no
  // refusal); SetPrefabIndex selects the type's popup layout.
  bool DebugActivateOffer(app::OfferType type);
  void SetActiveOffers(const std::set<app::OfferType>& types);
  void SetPrefabIndex(app::OfferType type, int index);

  core::Event<> OnActiveOffersChange;

 private:
  void CheckOnce();
  void NotifyIfChanged();
  void CloseEndedOffers(std::int64_t now);
  void Deactivate(app::OfferType type, std::int64_t now, bool bought);
  bool TryActivateRemote(GeneralOfferProvider& provider, std::int64_t now);
  bool TryActivateLocal(GeneralOfferProvider& provider, std::int64_t now);
  void ActivateLocal(app::OfferType type, const app::LocalOfferConfig& offer, int hours, std::int64_t now);
  void OnActivated(app::OfferType type);
  void OnPurchase(const app::ShopPackage& package);
  bool IsRunning(app::OfferType type, std::int64_t now) const;
  std::optional<app::CommonOfferConfig> ActiveCommonConfig(app::OfferType type) const;
  GeneralOfferProvider* ProviderOf(app::OfferType type) const;
  std::int64_t Now() const;
  bool ShopOff() const;

  std::vector<OfferProvider*> _providers;
  const app::OffersConfig* _offersConfig = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  analytics::NotificationManager* _notificationManager = nullptr;
  ShopManager* _shopManager = nullptr;
  ShopData* _shopData = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::ServerTimeManager* _serverTime = nullptr;
  server::ServerStorageManager* _serverStorage = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  rx::Subscription _stateSubscription;
  std::optional<app::RemoteOffersConfig> _remote;
  bool _checking = false;
  bool _checkAgain = false;
  std::vector<app::OfferType> _lastActive;
  double _lastTimeCheck = -1.0;
  std::uint64_t _purchaseSubscription = 0;
  std::shared_ptr<bool> _alive;
};

}  // namespace tilvane::economy
