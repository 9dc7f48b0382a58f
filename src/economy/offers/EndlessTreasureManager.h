// The endless treasure (a first-generation live event, unlocked at `endlessTreasureUnlockLevel`): while it
// runs the map opens its popup once by itself. Its packs of cards are taken one card at a time, in order: a
// free card's goods go straight to the wallet, a paid card is bought in the shop and counts as taken when the
// shop gives its goods. After a pack's last card the next pack follows. After the last pack the special pack
// comes, again and again: `freeShopPackagesCountInEachPacks` free cards, taken in turn from the packs' free
// cards, with the paid card of the player's segment (`specialPackages`) second; the paid card is chosen when
// a special pack starts and kept for it. Without a special card the first pack comes back instead. Each card
// received counts one step for the league missions. Records in MonetizationEventsData; the schedule comes
// through the live configuration's `endlessTreasure` receiver. Application-wide; main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/config/EndlessTreasureConfig.h"
#include "live_events/framework/LiveEventManager.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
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

class ISquidGameMissions;
class ResourceManager;
class ShopData;
class ShopManager;

class EndlessTreasureManager : public live_events::LiveEventManager<live_events::LiveEventServerData>, public di::IDisposable {
 public:
  ~EndlessTreasureManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  // Leaves the shop's and the receivers' events while they are still there.
  void Dispose() override;

  void SaveLiveEventData(const live_events::LiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>&) override {}
  // A new run opens by itself again and starts its packs from the beginning.
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return CanActiveEvent(); }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::EndlessTreasure; }
  bool IsEventActiveInContext(app::CoreLevelContext) const override { return IsEventActive(); }
  bool IsActiveInCoreGame(app::CoreLevelContext, bool) const override { return false; }

  // The event runs and its automatic opening has not been done.
  bool CanShowPopUp() const;
  void SetAutoPopupShown();

  const app::EndlessTreasureConfig* Config() const { return _config; }
  // The pack being taken (a general pack or the special pack); null without packs.
  const app::EndlessTreasurePack* GetCurrentPack() const;
  // The most cards a pack can show, the special pack's included.
  std::size_t GetMostCardsInAPack() const;
  // The place in the current pack of the card to take next.
  int GetNextCardIndex() const;
  // The event runs and the card is the next one of the current pack.
  bool CanTakeCard(int index) const;
  // Takes the next card (see above); false, with nothing changed, when the card is not next, the event does
  // not run or the card names a package the shop does not have.
  bool TakeCard(int index);

 private:
  void OnPurchase(const app::ShopPackage& package);
  void Advance();
  bool HasSpecialPack() const;
  // The special card's package for the player's segment now; empty without one.
  std::string SegmentSpecialPackageId() const;
  // The packs' free cards, in order: the special pack's free cards come from these.
  std::vector<const app::EndlessTreasureShopPack*> FreeCards() const;

  ShopManager* _shopManager = nullptr;
  ShopData* _shopData = nullptr;
  ResourceManager* _resourceManager = nullptr;
  ISquidGameMissions* _squidGameMissions = nullptr;
  mutable app::EndlessTreasurePack _specialPack;  // built on each GetCurrentPack in the special pack
  std::uint64_t _purchaseSubscription = 0;
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::EndlessTreasureConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  bool _autoOpenDone = false;  // held here when no data object is bound
};

}  // namespace tilvane::economy
