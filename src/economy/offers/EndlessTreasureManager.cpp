/*
 * Walks the player through a chain of card packs by a few stored numbers: which pack, which card
 * in it, and where the special pack's free cards begin. A pack index equal to the number of
 * general packs stands for the special pack, which is put together from those numbers on request.
 * TakeCard grants a free card itself and sends a paid one to the shop, whose purchase event comes
 * back through OnPurchase; both ways end in Advance, which moves the numbers forward. Initialize
 * has to run after Inject, since it subscribes through the injected pointers, and Dispose undoes
 * those subscriptions.
 */
#include "economy/offers/EndlessTreasureManager.h"

#include <algorithm>

#include "app/config/EndlessTreasureConfig.h"
#include "app/services/LogHelper.h"
#include "economy/shop/ISquidGameMissions.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {
namespace {

storage::MonetizationEventsData* Data(storage::PlayerPrefsManager* prefs) {
  return prefs ? prefs->MonetizationEventsData : nullptr;
}

}  // namespace

EndlessTreasureManager::~EndlessTreasureManager() = default;

void EndlessTreasureManager::Dispose() {
  if (_receivers && _reinitializeSubscription) _receivers->endlessTreasure.OnReinitialize.Remove(_reinitializeSubscription);
  if (_shopData && _purchaseSubscription) _shopData->OnPostRewardGivePurchase.Remove(_purchaseSubscription);
  // An id of 0 means not subscribed, so a second Dispose removes nothing and a later Initialize
  // can subscribe again.
  _reinitializeSubscription = 0;
  _purchaseSubscription = 0;
}

void EndlessTreasureManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  in.Optional(_prefs).Optional(_config).Optional(_receivers).Optional(_shopManager).Optional(_shopData).Optional(
      _resourceManager).Optional(_squidGameMissions);
}

// Runs again when SaveLiveEventData stores a schedule block, so each subscription is made only
// while its id is 0. Without these checks one purchase would reach OnPurchase once for every block
// received.
void EndlessTreasureManager::Initialize() {
  if (_receivers && !_reinitializeSubscription)
    _reinitializeSubscription = _receivers->endlessTreasure.OnReinitialize.Add(
        [this](const live_events::LiveEventServerData& block) { SaveLiveEventData(block); });
  if (_shopData && !_purchaseSubscription)
    _purchaseSubscription =
        _shopData->OnPostRewardGivePurchase.Add([this](const app::ShopPackage& package, bool) { OnPurchase(package); });
  if (storage::MonetizationEventsData* data = Data(_prefs))
    Setup(data->EndlessTreasureLiveEventServerData(), data->EndlessTreasureLiveEventClientData());
}

void EndlessTreasureManager::SaveLiveEventData(const live_events::LiveEventServerData& block) {
  if (block.startTime <= 0 || block.endTime <= 0) return;
  if (storage::MonetizationEventsData* data = Data(_prefs)) {
    data->SetEndlessTreasureLiveEventServerData(block);
    Initialize();
  } else {
    Setup(block, liveEventClientData);
  }
}

void EndlessTreasureManager::SetActivationData() {
  if (storage::MonetizationEventsData* data = Data(_prefs)) {
    data->SetIsAutoOpenDone(false);
    data->SetEndlessPackStartIndex(0);
    data->SetShopPackStartIndex(0);
    data->SetSpecialPackFreesIndex(0);
    // An empty id makes GetCurrentPack use the segment's present package until Advance stores one.
    data->SetSpecialPackNonFreeId("");
  } else {
    _autoOpenDone = false;
  }
}

void EndlessTreasureManager::SaveData() {
  if (storage::MonetizationEventsData* data = Data(_prefs))
    data->SetEndlessTreasureLiveEventClientData(liveEventClientData);
}

bool EndlessTreasureManager::CanActiveEvent() {
  const int unlock = _config ? _config->endlessTreasureUnlockLevel : 0;
  const int level = _prefs && _prefs->CoreGameData ? _prefs->CoreGameData->CurrentLevel() : 0;
  return level >= unlock;
}

bool EndlessTreasureManager::CanShowPopUp() const {
  const storage::MonetizationEventsData* data = Data(_prefs);
  return IsEventActive() && !(data ? data->IsAutoOpenDone() : _autoOpenDone);
}

void EndlessTreasureManager::SetAutoPopupShown() {
  if (storage::MonetizationEventsData* data = Data(_prefs))
    data->SetIsAutoOpenDone(true);
  else
    _autoOpenDone = true;
}

bool EndlessTreasureManager::HasSpecialPack() const {
  // GetCurrentPack relies on this null check: it reads the special pack's records without testing
  // `data` again.
  return Data(_prefs) != nullptr && !SegmentSpecialPackageId().empty();
}

std::string EndlessTreasureManager::SegmentSpecialPackageId() const {
  if (_config == nullptr || _shopManager == nullptr) return {};
  const app::PurchasablePackage* segment = _shopManager->GetSegmentPackage(
      _config->foreignMonetizationFormula, _config->monetizationFormula, _config->specialPackages);
  return segment ? segment->packageId : std::string();
}

std::vector<const app::EndlessTreasureShopPack*> EndlessTreasureManager::FreeCards() const {
  std::vector<const app::EndlessTreasureShopPack*> cards;
  if (_config == nullptr) return cards;
  for (const app::EndlessTreasurePack& pack : _config->generalPacks)
    for (const app::EndlessTreasureShopPack& card : pack.endlessTreasureShopPacks)
      if (card.isPackFree) cards.push_back(&card);
  return cards;
}

const app::EndlessTreasurePack* EndlessTreasureManager::GetCurrentPack() const {
  if (_config == nullptr || _config->generalPacks.empty()) return nullptr;
  const storage::MonetizationEventsData* data = Data(_prefs);
  const int packs = static_cast<int>(_config->generalPacks.size());
  const int index = data ? data->EndlessPackStartIndex() : 0;
  // If the segment has no special card, an index past the end wraps into the general packs: with 3
  // packs, 3 gives pack 0. Adding `packs` keeps a negative remainder in range, so -1 gives pack 2.
  if (index < packs || !HasSpecialPack())
    return &_config->generalPacks[static_cast<std::size_t>(((index % packs) + packs) % packs)];
  // The special pack: its free cards in turn from the packs' free cards, the segment's paid card second.
  const std::vector<const app::EndlessTreasureShopPack*> free = FreeCards();
  const int count = free.empty() ? 0 : _config->freeShopPackagesCountInEachPacks;
  const std::string paid = data->SpecialPackNonFreeId().empty() ? SegmentSpecialPackageId() : data->SpecialPackNonFreeId();
  // The one buffer is refilled on each call, so a card reference into the special pack must not be
  // used after another GetCurrentPack, CanTakeCard or Advance.
  _specialPack.endlessTreasureShopPacks.clear();
  // With 5 free cards, a count of 3 and a start index of 4, the pack is free card 4, the paid
  // card, free card 0, free card 1. The count is 0 when there are no free cards, which also keeps
  // the modulo from dividing by zero.
  for (int i = 0; i < count; ++i) {
    if (i == 1) _specialPack.endlessTreasureShopPacks.push_back({false, paid});
    const std::size_t at = static_cast<std::size_t>(data->SpecialPackFreesIndex() + i) % free.size();
    _specialPack.endlessTreasureShopPacks.push_back(*free[at]);
  }
  // The loop reaches the paid card only from a count of 2, so a shorter pack gets it here at the
  // end.
  if (count < 2) _specialPack.endlessTreasureShopPacks.push_back({false, paid});
  return &_specialPack;
}

std::size_t EndlessTreasureManager::GetMostCardsInAPack() const {
  std::size_t most = 0;
  if (_config == nullptr) return most;
  for (const app::EndlessTreasurePack& pack : _config->generalPacks)
    most = std::max(most, pack.endlessTreasureShopPacks.size());
  if (HasSpecialPack())
    most = std::max(most, static_cast<std::size_t>(FreeCards().empty() ? 0 : _config->freeShopPackagesCountInEachPacks) + 1);
  return most;
}

int EndlessTreasureManager::GetNextCardIndex() const {
  const storage::MonetizationEventsData* data = Data(_prefs);
  return data ? data->ShopPackStartIndex() : 0;
}

bool EndlessTreasureManager::CanTakeCard(int index) const {
  const app::EndlessTreasurePack* pack = GetCurrentPack();
  return IsEventActive() && Data(_prefs) != nullptr && pack != nullptr && index == GetNextCardIndex() && index >= 0 &&
         index < static_cast<int>(pack->endlessTreasureShopPacks.size());
}

bool EndlessTreasureManager::TakeCard(int index) {
  if (!CanTakeCard(index) || _shopManager == nullptr) return false;
  const app::EndlessTreasureShopPack& card = GetCurrentPack()->endlessTreasureShopPacks[static_cast<std::size_t>(index)];
  app::ShopPackage package;
  try {
    package = _shopManager->GetPackageWithId(card.shopPackageId);
  } catch (const std::out_of_range&) {
    app::LogHelper::WriteError("[EndlessTreasureManager]: no shop package " + card.shopPackageId + " for a card");
    return false;
  }
  // A paid card does not advance here: the caller gets only what Purchase returned, and the card
  // moves on when OnPurchase hears that the goods were given.
  if (!card.isPackFree) return _shopManager->Purchase(package, ShopStateEntity::Default);
  if (_resourceManager) _resourceManager->GrantItems(package.Items);
  Advance();
  return true;
}

void EndlessTreasureManager::OnPurchase(const app::ShopPackage& package) {
  const int next = GetNextCardIndex();
  if (!CanTakeCard(next)) return;
  const app::EndlessTreasureShopPack& card = GetCurrentPack()->endlessTreasureShopPacks[static_cast<std::size_t>(next)];
  // The match is by package id, not by where the purchase began, so buying the same package
  // outside TakeCard also takes the card.
  if (!card.isPackFree && card.shopPackageId == package.UniqueId) Advance();
}

void EndlessTreasureManager::Advance() {
  storage::MonetizationEventsData* data = Data(_prefs);
  const app::EndlessTreasurePack* pack = GetCurrentPack();
  if (data == nullptr || pack == nullptr) return;
  const int next = data->ShopPackStartIndex() + 1;
  const int packs = static_cast<int>(_config->generalPacks.size());
  if (next < static_cast<int>(pack->endlessTreasureShopPacks.size())) {
    data->SetShopPackStartIndex(next);
  } else if (pack == &_specialPack) {
    // Another special pack: the next free cards, and the paid card chosen anew.
    const std::size_t free = FreeCards().size();
    data->SetShopPackStartIndex(0);
    // The next special pack goes on right after the last free card used: with 5 free cards, a
    // count of 3 and a start index of 4, it starts at (4 + 3) % 5 = 2.
    if (free > 0)
      data->SetSpecialPackFreesIndex(static_cast<int>(
          (static_cast<std::size_t>(data->SpecialPackFreesIndex() + _config->freeShopPackagesCountInEachPacks)) % free));
    data->SetSpecialPackNonFreeId(SegmentSpecialPackageId());
  } else {
    // The remainder brings an index left at `packs` back to the general pack shown in its place.
    // With 3 packs, index 2 gives 3, which is stored as 3 when there is a special pack and as 0
    // otherwise.
    const int following = (data->EndlessPackStartIndex() % packs) + 1;
    data->SetShopPackStartIndex(0);
    if (following >= packs && HasSpecialPack()) {
      data->SetEndlessPackStartIndex(packs);
      data->SetSpecialPackNonFreeId(SegmentSpecialPackageId());
    } else {
      data->SetEndlessPackStartIndex(following % packs);
    }
  }
  if (_squidGameMissions) _squidGameMissions->CountEndlessTreasureCard();
  // Comes last, so that whoever it notifies reads the positions already moved.
  InvokeOnActivationStateChange();
}

}  // namespace tilvane::economy
