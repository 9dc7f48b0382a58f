// The decorative items offer (a first-generation live event, from `activationMinLevel`): packs of map
// decorations sold while it runs, as one shop package chosen by the player's segment; its popup first plays
// the activation scenario. When the shop has given one of the offer's packages, OnDecorationsBought tells the
// map, which dresses the packs' task objects. Records in LiveOpsData; the
// schedule comes through the live configuration's `decorativeItems` receiver. Application-wide; main thread.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "live_events/framework/LiveEventManager.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct DecorativeItemsConfig;
struct PurchasablePackage;
struct ShopPackage;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class ShopData;
class ShopManager;

class DecorativeItemsOfferManager : public live_events::LiveEventManager<live_events::LiveEventServerData>,
                                    public di::IDisposable {
 public:
  ~DecorativeItemsOfferManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  // Leaves the shop's purchase event while the shop is still there.
  void Dispose() override;

  void SaveLiveEventData(const live_events::LiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>&) override {}
  // A new run plays its activation scenario again.
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return CanActiveEvent(); }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::DecorativeItems; }
  bool IsEventActiveInContext(app::CoreLevelContext) const override { return IsEventActive(); }
  bool IsActiveInCoreGame(app::CoreLevelContext, bool) const override { return false; }

  // The shop package of the player's segment; null without packages or a shop.
  const app::PurchasablePackage* GetSegmentPackage() const;
  // Starts buying the segment's package; false, with nothing changed, while the event does not run, another
  // purchase is under way or the shop lacks the package.
  bool Purchase();

  // One of the offer's packages was given by the shop: every pack's decorations are the player's.
  core::Event<> OnDecorationsBought;

 private:
  void OnPurchase(const app::ShopPackage& package);

  ShopManager* _shopManager = nullptr;
  ShopData* _shopData = nullptr;
  std::uint64_t _purchaseSubscription = 0;
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::DecorativeItemsConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
};

}  // namespace tilvane::economy
