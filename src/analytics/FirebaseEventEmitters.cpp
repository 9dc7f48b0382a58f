/*
 * Turns adverts, level wins, app opens, tutorials and purchases into Firebase events. A handler
 * takes a parameter map from a shared builder, adds its own keys where it has some, and hands the
 * map to FirebaseEventHelper. Because Add keeps the first entry, a key the builder has already set
 * wins over one added here. The handlers use their injected pointers without a check, so Inject
 * must run before them. FirebaseEventEmitter stands apart: it sends nothing and only looks up four
 * of the emitters.
 */
#include <string>
#include <vector>

#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/FirebaseAdNetworkEventEmitter.h"
#include "analytics/FirebaseBusinessEventEmitter.h"
#include "analytics/FirebaseCoreProgressionEventEmitter.h"
#include "analytics/FirebaseEventConstants.h"
#include "analytics/FirebaseEventEmitter.h"
#include "analytics/FirebaseEventHelper.h"
#include "analytics/FirebaseTechnicalEventEmitter.h"
#include "analytics/FirebaseTutorialEventEmitter.h"
#include "analytics/INuvelaGameQueries.h"
#include "analytics/NuvelaAdNetworkEvent.h"
#include "analytics/NuvelaEventHelper.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"
#include "storage/AnalyticsData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::analytics {
namespace {

using C = FirebaseEventConstants;

// Asks the injector for every emitter of the contract and returns the first whose dynamic type is
// T. The concrete class therefore has to be bound under its contract to be found; otherwise the
// result is null.
template <class T, class Contract>
T* Find(di::Injector& in) {
  std::vector<Contract*> all;
  in(all);
  for (Contract* emitter : all)
    if (auto* found = dynamic_cast<T*>(emitter)) return found;
  return nullptr;
}

}  // namespace

// Each of the four fields stays null when its emitter is not among those injected, so users of
// these fields have to allow for that.
void FirebaseEventEmitter::Inject(di::Injector& in) {
  Business = Find<FirebaseBusinessEventEmitter, IBusinessEventEmitter>(in);
  Technical = Find<FirebaseTechnicalEventEmitter, ITechnicalEventEmitter>(in);
  Tutorial = Find<FirebaseTutorialEventEmitter, ITutorialEventEmitter>(in);
  CoreProgress = Find<FirebaseCoreProgressionEventEmitter, ICoreGameEventEmitter>(in);
}

// ---- adverts

void FirebaseAdNetworkEventEmitter::Inject(di::Injector& in) { in(_firebase)(_family); }

void FirebaseAdNetworkEventEmitter::OnAdRequest(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  _firebase->TrackFirebaseEvent(C::AdRequestEventToken, _family->GetOnAdRequest(adZone, adNetwork));
}

void FirebaseAdNetworkEventEmitter::OnAdIncomplete(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  _firebase->TrackFirebaseEvent(C::AdIncompleteEventToken, _family->GetOnAdIncomplete(adZone, adNetwork));
}

// The reward travels as transactions instead of plain parameters. If it holds several boosters or
// power-ups, the helper sends one event for each, so a single advert can log this name more than
// once.
void FirebaseAdNetworkEventEmitter::OnAdComplete(storage::AdZone adZone, const app::ShopItem& reward,
                                                 storage::AdNetwork adNetwork) {
  _firebase->TrackEventWithTransactions(C::AdCompleteEventToken, _family->GetOnAdComplete(adZone, adNetwork),
                                        NuvelaAdNetworkEvent::GetTransactionDetails(reward));
}

// ---- levels

void FirebaseCoreProgressionEventEmitter::Inject(di::Injector& in) { in(_firebase)(_nuvela)(_data)(_prefs); }

// Matches exact level numbers, not ranges: level 10 gives "flag_complete_lvl_10", while level 11
// gives null, which tells Win to send nothing.
const char* FirebaseCoreProgressionEventEmitter::WinEventName(int levelNumber) {
  switch (levelNumber) {
    case 1: return C::WinLevel1;
    case 10: return C::WinLevel10;
    case 20: return C::WinLevel20;
    case 50: return C::WinLevel50;
    case 100: return C::WinLevel100;
    case 200: return C::WinLevel200;
    case 300: return C::WinLevel300;
    case 400: return C::WinLevel400;
    case 500: return C::WinLevel500;
    default: return nullptr;
  }
}

void FirebaseCoreProgressionEventEmitter::Win(const board::LevelModel& level, std::int32_t, std::int32_t coinReward,
                                              app::CoreLevelContext context) {
  const char* name = WinEventName(level.levelNumber);
  // Leaving here, before the map is built, spares ordinary levels all the work below.
  if (name == nullptr) return;
  EventParameters map = _nuvela->GetProgressEventParameters(&level);
  // The moves come from the shared level data, not from the argument, and a negative count is sent
  // as 0.
  map.Add("page_number", std::max<std::int32_t>(0, _data->RemainedMoves));
  _nuvela->AddCoreProgressionEventPageName("result_win", "result_win", map, context);
  map.Add("activity_type", "end_match");
  // The step tells the situations apart. In the cat event it is the attempt count plus 100, so 3
  // attempts give 103. Elsewhere it is 31 if the level's loss count is not zero and 30 if it is.
  const std::int32_t step = _nuvela->IsCatEvent() ? _prefs->ProgressionEventsData->CatEventAttempts() + 100
                            : _data->LoseCountsInLevel != 0 ? 31
                                                            : 30;
  map.Add("activity_step", step);
  map.Add("activity_name", "result_win");
  // The star and the coins are both marked as gained, so the helper writes them with their sign
  // unchanged: a coinReward of 50 becomes amount1 = 50, next to amount2 = 1.
  _firebase->TrackEventWithTransactions(name, map,
                                        {{TransactionType::Source, app::ResourceType::Star, 1},
                                         {TransactionType::Source, app::ResourceType::Coin, coinReward}});
}

// ---- app opens and tutorials

void FirebaseTechnicalEventEmitter::Inject(di::Injector& in) { in(_firebase)(_nuvela); }

void FirebaseTechnicalEventEmitter::OnFirstAppOpen() {
  EventParameters map = _nuvela->GetFlagParameters();
  map.Add("flag_type", "onboarding");
  map.Add("flag_name", "first_load");
  // Flags are written as the texts "true" and "false", since the map's value type has no boolean.
  map.Add("is_first", "true");
  _firebase->TrackFirebaseEvent(C::FirstOpenEventToken, map);
}

void FirebaseTechnicalEventEmitter::OnAppOpen() {
  // Starts from the general parameters, not the flag parameters used for the first open, because
  // this event marks a session and not a one-time step.
  EventParameters map = _nuvela->GetGeneralParameters();
  map.Add("feature_name", "general");
  map.Add("activity_name", "app_open");
  map.Add("general_type", "client");
  map.Add("general_name", "session");
  _firebase->TrackFirebaseEvent(C::AppOpenEventToken, map);
}

void FirebaseTutorialEventEmitter::Inject(di::Injector& in) { in(_firebase)(_nuvela); }

void FirebaseTutorialEventEmitter::OnTutorialStart() {
  EventParameters map = _nuvela->GetFlagParameters();
  map.Add("flag_type", "onboarding");
  map.Add("flag_name", "tutorial_start");
  _firebase->TrackFirebaseEvent(C::TutorialStartEventToken, map);
}

void FirebaseTutorialEventEmitter::OnTutorialFinish() {
  EventParameters map = _nuvela->GetFlagParameters();
  map.Add("flag_type", "onboarding");
  map.Add("flag_name", "tutorial_finish");
  _firebase->TrackFirebaseEvent(C::TutorialFinishEventToken, map);
}

// ---- purchases

void FirebaseBusinessEventEmitter::Inject(di::Injector& in) { in(_firebase)(_nuvela)(_game)(_prefs); }

// The group is looked up in the game by the package's id, so the answer depends on that lookup and
// not on the contents of shopPackage. Purchase uses the result for both activity_type and
// sku_type.
std::string FirebaseBusinessEventEmitter::GetActivityType(const app::ShopPackage& shopPackage) const {
  using P = app::PackageType;
  switch (_game->GetPackageTypeWithId(shopPackage.UniqueId)) {
    case P::Bundle:
    case P::StarterOffer:
    case P::SpecialBundleOffer:
    case P::SpecialCoinOffer:
    case P::SpecialOffer:
    case P::DoubleOffer:
    case P::ExtraMoveOffer: return "normal_bundle";
    case P::Coin: return "coin";
    case P::ChainOffer: return "special_bundle";
    default: return "";
  }
}

// Builds one map describing the package, its price and its contents, then logs the revenue and the
// purchase itself. The purchase counter and the first-purchase flag are read from the stored data
// at the time of the call.
void FirebaseBusinessEventEmitter::Purchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken,
                                            float price, const std::string& currency) {
  const storage::AnalyticsData& analytics = *_prefs->AnalyticsData;
  const std::string sku = _game->GetPackageSku(shopPackage);
  const std::string activityType = GetActivityType(shopPackage);
  EventParameters map = _nuvela->GetBusinessEventParameters();
  map.Add("item_cost", shopPackage.DiscountPercentage);
  map.Add("item_name", sku);
  map.Add("activity_step", analytics.UserPurchaseFrequency());
  map.Add("activity_type", activityType);
  map.Add("activity_name", "purchase_success");
  // Says "true" only while the stored flag is still unset, so a first purchase has to be reported
  // here before that flag is set.
  map.Add("is_first", analytics.IsFirstPurchaseDone() ? "false" : "true");
  // The revenue comes from the package, using the discounted price when there is a discount. The
  // sku_price below is the price argument instead, so the two can differ.
  map.Add("revenue", shopPackage.HasDiscount ? shopPackage.DiscountedPrice : shopPackage.Price);
  map.Add("detail", purchaseToken);
  map.Add("sku_name", sku);
  map.Add("sku_type", activityType);
  map.Add("sku_price", price);
  map.Add("sku_exchange_rate", 10000);
  for (const app::ShopItem& item : shopPackage.Items) {
    using R = app::ResourceType;
    // Writes an amount and its item name as a pair. For a kind that is already in the map both
    // calls are refused, so the first item's amount stays and amounts are not summed.
    const auto add = [&](const char* amountKey, std::int32_t amount, const char* itemKey, const char* itemName) {
      map.Add(amountKey, amount);
      map.Add(itemKey, itemName);
    };
    switch (item.ResourceType) {
      case R::Coin: add("sku_currency1_amount", item.Count, "sku_currency_item1", "coin"); break;
      case R::RainbowPowerUp: add("sku_currency2_amount", item.Count, "sku_currency_item2", "rainbow"); break;
      case R::BombBlasterPowerUp: add("sku_currency3_amount", item.Count, "sku_currency_item3", "rocket_bomb"); break;
      case R::DoubleRocketPowerUp: add("sku_currency4_amount", item.Count, "sku_currency_item4", "paperplane"); break;
      case R::HammerBooster: add("sku_currency5_amount", item.Count, "sku_currency_item5", "hammer"); break;
      case R::LineBlastBooster: add("sku_currency6_amount", item.Count, "sku_currency_item6", "shammer"); break;
      case R::HandBooster: add("sku_currency7_amount", item.Count, "sku_currency_item7", "glove"); break;
      case R::InfiniteLife:
        // Sends the number of missing lives instead of the item's count: with a maximum of 5 and 2
        // left it is 3, and with full lives 0.
        add("sku_currency8_amount", _game->GetMaximumLife() - _game->GetCurrentLives(), "sku_currency_item8",
            "infinite_heart");
        break;
      default: map.Add("", ""); break;
    }
  }
  // The helper logs only price and currency for the revenue event, so the map built above reaches
  // the service through the second call.
  _firebase->TrackFirebaseRevenueEvent(purchaseToken, map, price, currency);
  _firebase->TrackFirebaseEvent(C::PurchaseEventToken, map);
}

void FirebaseBusinessEventEmitter::PurchaseFailed(const app::ShopPackage& shopPackage, float) {
  const std::string sku = _game->GetPackageSku(shopPackage);
  EventParameters map = _nuvela->GetBusinessEventParameters();
  map.Add("item_name", sku);
  // Counts failed purchases, separately from the counter that Purchase sends under the same key.
  map.Add("activity_step", _prefs->AnalyticsData->UserPurchaseFailedFrequency());
  map.Add("activity_type", "missing_revenue");
  map.Add("activity_name", "purchase_failed");
  map.Add("sku_name", sku);
  _firebase->TrackFirebaseEvent(C::PurchaseFailedEventToken, map);
}

void FirebaseBusinessEventEmitter::FirstPurchase(const app::ShopPackage&, float) {
  EventParameters map = _nuvela->GetFlagParameters();
  map.Add("flag_type", "monetization");
  map.Add("flag_name", "first_purchase");
  // As in Purchase, the stored flag must still be unset when this runs for the event to say
  // "true".
  map.Add("is_first", _prefs->AnalyticsData->IsFirstPurchaseDone() ? "false" : "true");
  _firebase->TrackFirebaseEvent(C::FirstPurchaseEventToken, map);
}

void FirebaseBusinessEventEmitter::RewardClaim() {
  _firebase->TrackFirebaseEvent(C::RewardClaimToken, _nuvela->GetBusinessEventParameters());
}

}  // namespace tilvane::analytics
