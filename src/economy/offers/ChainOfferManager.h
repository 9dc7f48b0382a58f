// The chain offer (a first-generation live event, unlocked at `unlockLevelNumber`): a pack of cards chosen
// by the player's segment when the run starts, bought in order (Bronze, then Silver, then Gold), and one
// group of texts and scenarios per run (`groupId` of the server's block, taken only between runs). Records
// in LiveOpsData; the schedule comes through the live configuration's `chainOffer` receiver.
// Application-wide; main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "app/config/ChainOfferConfigs.h"
#include "live_events/framework/LiveEventManager.h"
#include "platform/di/Lifecycle.h"
#include "server/LiveEventBlocks.h"

namespace tilvane::app {
struct ShopPackage;
}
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

class ISquidGameMissions;
class ShopData;
class ShopManager;

// The chain offer's block of the live configuration: the schedule and the run's group.
using ChainOfferLiveEventServerData = server::ChainOfferServerBlock;

class ChainOfferManager : public live_events::LiveEventManager<ChainOfferLiveEventServerData>, public di::IDisposable {
 public:
  ~ChainOfferManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  // Leaves the shop's and the receivers' events while they are still there.
  void Dispose() override;

  // Ignores a block without positive start and end; stores its schedule, and its group only while the event
  // is neither active nor pre-active; then re-initialises the event.
  void SaveLiveEventData(const ChainOfferLiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>&) override {}
  // A new run: no card bought, the pack chosen by segment.
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return CanActiveEvent(); }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::ChainOffer; }
  bool IsEventActiveInContext(app::CoreLevelContext) const override { return IsEventActive(); }
  bool IsActiveInCoreGame(app::CoreLevelContext, bool) const override { return false; }

  // The run's pack; null without packs.
  const app::ChainOfferCardsPackConfig* GetChainOfferActivePack() const;
  // The run's group of texts and scenarios; null without a configuration.
  const app::ChainOfferGroup* GetChainOfferGroup() const;
  bool IsCardPurchased(const app::ChainOfferCardConfig& card) const;
  // The event runs, the card is not bought and every card of a lower type is.
  bool CanPurchaseCard(const app::ChainOfferCardConfig& card) const;
  // Starts buying the card in the shop; false, with nothing changed, when it may not be bought now.
  bool PurchaseCard(const app::ChainOfferCardConfig& card);

 private:
  void OnPurchase(const app::ShopPackage& package);

  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::ChainOfferConfigs* _config = nullptr;
  ShopManager* _shopManager = nullptr;
  ShopData* _shopData = nullptr;
  ISquidGameMissions* _squidGameMissions = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  std::uint64_t _purchaseSubscription = 0;
};

}  // namespace tilvane::economy
