/*
 * Runs the offer's cycle of activation, countdown and rest on one saved deadline. While the offer
 * is active the deadline lies ahead and Update counts down to it; after RevokeOffer it marks the
 * moment the rest began. CanShowOffer leads through TryActiveOffer and CanActiveOffer to
 * ActiveOffer, so asking whether to show the offer can also start it.
 */
#include "side_games/fashion/FashionOfferManager.h"

#include <algorithm>
#include <cstdint>

#include "app/config/FashionGameConfig.h"
#include "app/config/ShopPackage.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/Utils.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::side_games {

namespace {

constexpr std::int64_t kBinaryTicksMask = 0x3FFF'FFFF'FFFF'FFFF;

// Division drops the fraction: with 0.9 seconds left this gives 0, which the callers already treat
// as expired.
std::int64_t SecondsBetween(const app::DateTime& later, const app::DateTime& earlier) {
  return (later.Ticks - earlier.Ticks) / app::DateTime::TicksPerSecond;
}

}  // namespace

FashionOfferManager::~FashionOfferManager() = default;

void FashionOfferManager::Inject(di::Injector& in) {
  in(_prefs)(_shopData)(_coreMetaData)(_config)(_shopManager)(_isolateModeManager);
}

void FashionOfferManager::Start() { CheckBackgroundTimer(); }

app::DateTime FashionOfferManager::Deadline() const {
  const std::int64_t binary = _prefs->FashionData->OfferDeadline();
  // The calendar's start makes the elapsed time in ActiveOffer huge, so a player who never had an
  // offer does not wait for a rest.
  if (binary == 0 || (binary & kBinaryTicksMask) > app::DateTime::MaxTicks) return app::DateTime{};
  return app::Utils::ToDateTime(binary);
}

void FashionOfferManager::CheckBackgroundTimer() {
  if (_prefs == nullptr) return;
  // The active check matters: revoking an offer that is already resting would move its deadline to
  // now and restart the rest.
  if (_prefs->FashionData->IsOfferActive() && SecondsBetween(Deadline(), app::DateTime::Now()) <= 0) RevokeOffer();
}

void FashionOfferManager::Update() {
  if (_prefs == nullptr || !_prefs->FashionData->IsOfferActive()) return;
  remainingTime = std::chrono::seconds(SecondsBetween(Deadline(), app::DateTime::Now()));
  if (remainingTime.count() <= 0) RevokeOffer();
}

bool FashionOfferManager::CanShowOffer() {
  if (_prefs == nullptr) return false;  // never injected: no offer
  // TryActiveOffer comes first, so the countdown may start even when the shown flag or the shop
  // then refuses the popup.
  return TryActiveOffer() && !_coreMetaData->IsFashionOfferShown && !_shopData->IsShopDeactivated();
}

bool FashionOfferManager::TryActiveOffer() {
  if (_prefs == nullptr) return false;
  if (_isolateModeManager->IsIOSIsolateModeActive()) return false;
  // An active offer skips the event and task checks, so it runs to its deadline even if the event
  // ends first.
  if (_prefs->FashionData->IsOfferActive()) return true;
  if (!CanActiveOffer()) return false;
  return ActiveOffer();
}

bool FashionOfferManager::CanActiveOffer() const {
  if (_prefs->FashionData->IsOfferActive()) return false;
  if (!_prefs->ProgressionEventsData->FashionGameLiveEventClientData().isActive) return false;
  return IsTaskDone(_config->fashionInitialScenarioTaskNumber + _config->doubleOfferMinTaskNumber);
}

// Done means up to the last done number or listed out of order: with last done 12 and 14 in the
// list, 14 is done and 13 is not.
bool FashionOfferManager::IsTaskDone(int taskNumber) const {
  storage::FashionData& saved = *_prefs->FashionData;
  if (saved.LastDoneTaskNumber() >= taskNumber) return true;
  const std::vector<int>& outOfOrder = saved.OutOfOrderDoneTasks();
  return std::find(outOfOrder.begin(), outOfOrder.end(), taskNumber) != outOfOrder.end();
}

bool FashionOfferManager::ActiveOffer() {
  const app::DateTime now = app::DateTime::Now();
  const std::int64_t elapsed = SecondsBetween(now, Deadline());
  // With a rest of 3600 seconds, 3599 elapsed refuses and 3600 activates. The first test also
  // refuses a deadline still ahead, whatever the configured rest.
  if (elapsed <= 0 || elapsed < _config->GetOfferRestTime().count()) return false;
  const std::string id = GetOfferIndex();
  const app::DateTime deadline{now.Ticks + _config->GetCountDownTime().count() * app::DateTime::TicksPerSecond, now.Kind};
  storage::FashionData& saved = *_prefs->FashionData;
  saved.SetOfferDeadline(app::Utils::ToDateTime(deadline));
  saved.SetActiveOfferId(id);
  // The flag goes last, so code that sees the offer active finds this offer's deadline and id, not
  // the previous ones.
  saved.SetIsOfferActive(true);
  return true;
}

std::string FashionOfferManager::GetOfferIndex() const {
  const app::DoublePurchasablePackage* package = _shopManager->GetSegmentPackage(_config->formula, _config->doubleOffers);
  return package != nullptr ? package->packageId : std::string();
}

const app::DoublePurchasablePackage* FashionOfferManager::GetCurrentDoubleOffer() const {
  if (_config == nullptr || _prefs == nullptr) return nullptr;
  return _config->GetDoubleOffer(_prefs->FashionData->ActiveOfferId());
}

int FashionOfferManager::GetCurrentOfferDiscount() const {
  const app::DoublePurchasablePackage* offer = GetCurrentDoubleOffer();
  if (offer == nullptr) return 0;
  return app::DoublePurchasablePackage::GetMaxDiscount(_shopManager->GetPackageWithId(offer->packageAId),
                                                       _shopManager->GetPackageWithId(offer->packageBId));
}

void FashionOfferManager::RevokeOffer() {
  if (_prefs == nullptr) return;
  storage::FashionData& saved = *_prefs->FashionData;
  saved.SetIsOfferActive(false);
  // The rest counts from this call, so an offer that ran out while the game was closed starts
  // resting at the next launch.
  saved.SetOfferDeadline(app::Utils::ToDateTime(app::DateTime::Now()));
}

}  // namespace tilvane::side_games
