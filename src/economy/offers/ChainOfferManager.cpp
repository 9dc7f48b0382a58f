/*
 * Keeps the chain offer's run in step with the stored schedule and records which cards the player
 * has bought. A block from the receiver is saved to LiveOpsData, and Initialize then hands the
 * stored schedule and progress to Setup in the base class. Buying is split in two: PurchaseCard
 * only starts it in the shop, and the card is recorded when the shop's reward event comes back to
 * OnPurchase. The handlers capture this object, so Dispose must run while the shop and the
 * receivers still exist.
 */
#include "economy/offers/ChainOfferManager.h"

#include <algorithm>

#include "app/config/ShopPackage.h"
#include "economy/shop/ISquidGameMissions.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/LiveOpsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {
namespace {

// The conversion goes by number, so both enums must give a card the same value; renumbering one
// would make saved purchases count for another card.
storage::ChainOfferCardType Stored(app::ChainOfferCardType type) {
  return static_cast<storage::ChainOfferCardType>(static_cast<int>(type));
}

}  // namespace

ChainOfferManager::~ChainOfferManager() = default;

void ChainOfferManager::Dispose() {
  // An id of 0 means not subscribed. Clearing the ids below makes a second Dispose do nothing.
  if (_receivers && _reinitializeSubscription) _receivers->chainOffer.OnReinitialize.Remove(_reinitializeSubscription);
  if (_shopData && _purchaseSubscription) _shopData->OnPostRewardGivePurchase.Remove(_purchaseSubscription);
  _reinitializeSubscription = 0;
  _purchaseSubscription = 0;
}

void ChainOfferManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_prefs).Optional(_config).Optional(_shopManager).Optional(_shopData).Optional(_receivers).Optional(_squidGameMissions);
}

void ChainOfferManager::Initialize() {
  // Initialize runs again after each stored block, so the id check keeps the handler from being
  // added twice.
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->chainOffer.OnReinitialize.Add(
        [this](const ChainOfferLiveEventServerData& block) { SaveLiveEventData(block); });
  if (_shopData && !_purchaseSubscription)
    _purchaseSubscription =
        _shopData->OnPostRewardGivePurchase.Add([this](const app::ShopPackage& package, bool) { OnPurchase(package); });
  if (_prefs && _prefs->LiveOpsData)
    Setup(_prefs->LiveOpsData->ChainOfferLiveEventServerData(), _prefs->LiveOpsData->ChainOfferLiveEventClientData());
}

void ChainOfferManager::SaveLiveEventData(const ChainOfferLiveEventServerData& block) {
  if (block.startTime <= 0 || block.endTime <= 0) return;
  // Read before the new block is stored, because Initialize below passes the new schedule to
  // Setup, which may change the state. For example, a block with group 2 that arrives during a run
  // of group 1 updates the schedule, while the group record stays 1.
  const bool betweenRuns = !IsEventActive() && !IsEventPreActive();
  if (_prefs && _prefs->LiveOpsData) {
    _prefs->LiveOpsData->SetChainOfferLiveEventServerData(block);
    if (betweenRuns) _prefs->LiveOpsData->SetChainOfferGroup(block.groupId);
    Initialize();
  } else {
    // Without storage the schedule is still applied, together with the progress held in memory.
    Setup(block, liveEventClientData);
  }
}

void ChainOfferManager::SetActivationData() {
  if (!_prefs || !_prefs->LiveOpsData) return;
  // Purchases are cleared first, so cards bought in an earlier run do not unlock the later cards
  // of this one.
  _prefs->LiveOpsData->SetPurchasedChainOfferCardsTypes({});
  int pack = 0;
  if (_config && _shopManager && !_config->packsConfigs.empty()) {
    const app::ChainOfferCardsPackConfig* chosen =
        _shopManager->GetSegmentPackage(_config->foreignFormulaFactors, _config->formulaFactors, _config->packsConfigs);
    // The pack is saved as its index, found by pointer distance: a pointer to the third pack gives
    // 2. This needs the chosen pack to be an element of packsConfigs itself, not a copy. With no
    // choice the index stays 0.
    if (chosen) pack = static_cast<int>(chosen - _config->packsConfigs.data());
  }
  _prefs->LiveOpsData->SetChainOfferCurrentPack(pack);
}

void ChainOfferManager::SaveData() {
  if (_prefs && _prefs->LiveOpsData) _prefs->LiveOpsData->SetChainOfferLiveEventClientData(liveEventClientData);
}

// Missing data counts as 0 on both sides, so without a configuration every level that is not
// negative passes. With an unlock level of 20, level 19 fails and 20 passes.
bool ChainOfferManager::CanActiveEvent() {
  const int unlock = _config ? _config->unlockLevelNumber : 0;
  const int level = _prefs && _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
  return level >= unlock;
}

const app::ChainOfferCardsPackConfig* ChainOfferManager::GetChainOfferActivePack() const {
  if (_config == nullptr || _config->packsConfigs.empty()) return nullptr;
  const int pack = _prefs && _prefs->LiveOpsData ? _prefs->LiveOpsData->ChainOfferCurrentPack() : 0;
  const int last = static_cast<int>(_config->packsConfigs.size()) - 1;
  // The saved index may come from a longer list of packs: a saved 5 with three packs is clamped to
  // 2, the last one.
  return &_config->packsConfigs[static_cast<std::size_t>(std::clamp(pack, 0, last))];
}

const app::ChainOfferGroup* ChainOfferManager::GetChainOfferGroup() const {
  if (_config == nullptr || _config->chainOfferGroups.empty()) return nullptr;
  return &_config->GetChainOfferGroup(_prefs && _prefs->LiveOpsData ? _prefs->LiveOpsData->ChainOfferGroup() : 0);
}

bool ChainOfferManager::IsCardPurchased(const app::ChainOfferCardConfig& card) const {
  if (!_prefs || !_prefs->LiveOpsData) return false;
  const auto& bought = _prefs->LiveOpsData->PurchasedChainOfferCardsTypes();
  return std::ranges::find(bought, Stored(card.cardType)) != bought.end();
}

bool ChainOfferManager::CanPurchaseCard(const app::ChainOfferCardConfig& card) const {
  if (!IsEventActive() || IsCardPurchased(card)) return false;
  // Lower cards are looked up by type alone, so a card with an empty package id is enough. A card
  // of value 2 needs 0 and 1 bought; a card of value 0 needs nothing before it.
  for (int lower = 0; lower < static_cast<int>(card.cardType); ++lower)
    if (!IsCardPurchased({"", static_cast<app::ChainOfferCardType>(lower)})) return false;
  return true;
}

bool ChainOfferManager::PurchaseCard(const app::ChainOfferCardConfig& card) {
  if (!CanPurchaseCard(card) || _shopManager == nullptr) return false;
  try {
    // True says only that the shop accepted the purchase; the card does not count as bought until
    // OnPurchase. A package the shop does not know arrives as out_of_range and becomes false.
    return _shopManager->Purchase(card.shopPackageId, ShopStateEntity::Default);
  } catch (const std::out_of_range&) {
    return false;
  }
}

// Hears of every package the shop gives, so other packages must fall through without effect. If
// several cards share a package id, the order check picks the one that is next in turn, and the
// return limits one purchase to one card.
void ChainOfferManager::OnPurchase(const app::ShopPackage& package) {
  const app::ChainOfferCardsPackConfig* pack = GetChainOfferActivePack();
  if (pack == nullptr || !_prefs || !_prefs->LiveOpsData) return;
  for (const app::ChainOfferCardConfig& card : pack->cardsConfigs)
    if (card.shopPackageId == package.UniqueId && CanPurchaseCard(card)) {
      // The card is recorded before the notifications and the state change go out, so that
      // listeners already see it as bought.
      _prefs->LiveOpsData->AddPurchasedChainOfferCardsTypes(Stored(card.cardType));
      if (_squidGameMissions) _squidGameMissions->CountChainOfferPurchase();
      ScheduleNotificationsNow();
      InvokeOnActivationStateChange();
      return;
    }
}

}  // namespace tilvane::economy
