/*
 * Turns the game's own happenings into calls on one game-analytics service, which the helper
 * builds and the emitters share. GAInitializer starts that service after the terms are accepted;
 * the emitters themselves do not check whether this has happened. Level, tutorial and purchase
 * side events become colon-separated design texts or progression steps, store purchases become
 * business events in cents, and gains and losses of resources all pass through Flow, which adds
 * the current level to the item id. Each class needs its Inject to run before any other call, as
 * the pointers are used unchecked.
 */
#include <cmath>
#include <string>

#include "analytics/GAEventConstants.h"
#include "analytics/GAInitializer.h"
#include "analytics/GameAnalyticsAdEventEmitter.h"
#include "analytics/GameAnalyticsBusinessEventEmitter.h"
#include "analytics/GameAnalyticsCoreProgressEventEmitter.h"
#include "analytics/GameAnalyticsHelper.h"
#include "analytics/GameAnalyticsResourceEventEmitter.h"
#include "analytics/GameAnalyticsTutorialEventEmitter.h"
#include "analytics/INuvelaGameQueries.h"
#include "app/config/BuildConfigs.h"
#include "app/config/ResourceType.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "board/model/data/LevelModel.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "server/CohortManager.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::analytics {
namespace {

using C = GAEventConstants;
using R = app::ResourceType;

// The currency of a resource in the service's flows; empty for what has none.
std::string Currency(R type) {
  // Daily and day-complete rewards can hold different kinds of resource, so the kind is translated
  // here for each item. A new kind needs its own case to be reported under a name.
  switch (type) {
    case R::Coin: return C::Coin;
    case R::BombBlasterPowerUp: return C::BombBlasterPowerUpCurrency;
    case R::RainbowPowerUp: return C::RainbowPowerUpCurrency;
    case R::DoubleRocketPowerUp: return C::DoubleRocketPowerUpCurrency;
    case R::HammerBooster: return C::HammerBoosterCurrency;
    // The game's and the service's words differ: the hand booster is the glove, and the line-blast
    // booster two lines down is the sledgehammer.
    case R::HandBooster: return C::GloveBoosterCurrency;
    case R::LineBlastBooster: return C::SledgehammerBoosterCurrency;
    case R::InfiniteLife: return C::InfiniteLife;
    default: return "";
  }
}

// The item id of a booster or power-up; empty for anything else.
std::string PowerUpItemId(R type) {
  // Infinite life has a currency above but no id here, since it is neither a booster nor a
  // power-up.
  switch (type) {
    case R::BombBlasterPowerUp: return C::BombBlasterPowerUpId;
    case R::RainbowPowerUp: return C::RainbowPowerUpId;
    case R::DoubleRocketPowerUp: return C::DoubleRocketPowerUpId;
    case R::HammerBooster: return C::HammerBoosterId;
    case R::HandBooster: return C::GloveBoosterId;
    case R::LineBlastBooster: return C::SledgehammerBoosterId;
    default: return "";
  }
}

}  // namespace

// ---- helper and start-up

void GameAnalyticsHelper::Inject(di::Injector& in) {
  // Needed only to build the service, so it stays local; injection has to fill it, because it is
  // dereferenced two lines down.
  services::AnalyticsRecorder* recorder = nullptr;
  in(_playerPrefsManager)(_buildConfigs)(recorder);
  // The service comes into being here, so no emitter may send before the helper is injected.
  _service = std::make_unique<services::GameAnalyticsService>(*recorder);
}

std::string GameAnalyticsHelper::ConcatLevelNumber(const std::string& str) const {
  // "match" on level 12 gives "match-12". The level is read at the moment of the call, so an event
  // sent after the player has advanced carries the new level.
  return str + "-" + std::to_string(_playerPrefsManager->CoreGameData->CurrentLevel());
}

int GameAnalyticsHelper::GetUserPurchase() const {
  return _playerPrefsManager->AnalyticsData->GetPurchaseAmount(_buildConfigs->isForeign);
}

// The terms' handler is not removed here: at shutdown the project's data goes before this object. The
// handler does nothing once this object is gone.
GAInitializer::~GAInitializer() { *_alive = false; }

void GAInitializer::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_projectData)(_cohortManager)(_buildConfigs)(_helper);
}

void GAInitializer::Awake() {
  // Terms accepted in an earlier session start the service at once; otherwise the start waits for
  // the event, and the subscription check keeps a second Awake from adding another handler.
  if (_playerPrefsManager->SettingsData->IsTermsShown()) {
    Initialize();
  } else if (!_termsSubscription) {
    // The handler keeps a shared copy of the flag, which stays readable after this object is gone;
    // this itself is touched only while the flag is true.
    _termsSubscription = _projectData->OnTermsAccepted.Add([this, alive = _alive] {
      if (*alive) Initialize();
    });
  }
}

void GAInitializer::Initialize() {
  // Stops a repeated terms event from starting the service twice.
  if (_initialized) return;
  _initialized = true;
  services::GameAnalyticsService& service = _helper->Service();
  // The build name is configured ahead of Initialize, as GameAnalytics expects of its build
  // setting.
  service.ConfigureBuild(BuildName);
  service.Initialize("");
  service.SetCustomDimension01(_cohortManager->GetCohort());
  // The enum's number is sent as text, so renumbering app::Market would change the meaning of this
  // dimension.
  service.SetCustomDimension02(std::to_string(static_cast<int>(_buildConfigs->market)));
  app::LogHelper::WriteLog("[GameAnalytics] Initialization");
  app::LogHelper::WriteLog(std::string("[GameAnalytics] Build: ") + BuildName);
}

// ---- levels

void GameAnalyticsCoreProgressEventEmitter::Inject(di::Injector& in) { in(_helper); }

void GameAnalyticsCoreProgressEventEmitter::Progression(const char* status, const board::LevelModel& level,
                                                        std::optional<int> score) {
  // Zero and negative numbers both count as having no number; level 1 is the first to be reported.
  if (level.levelNumber <= 0) return;
  // Level 12 goes out as "Level 12". An empty score means that the event has none, which is the
  // case for start and fail.
  _helper->Service().AddProgressionEvent(status, "Level " + std::to_string(level.levelNumber), score);
}

void GameAnalyticsCoreProgressEventEmitter::Start(const board::LevelModel& level, app::CoreLevelContext) {
  Progression("start", level);
}
void GameAnalyticsCoreProgressEventEmitter::Defeat(const board::LevelModel& level, bool, app::CoreLevelContext) {
  Progression("fail", level);
}
void GameAnalyticsCoreProgressEventEmitter::Win(const board::LevelModel& level, std::int32_t remainingMoves,
                                                std::int32_t, app::CoreLevelContext) {
  // A win with no moves left still sends a score, 0, which differs from sending none.
  Progression("complete", level, remainingMoves);
}

std::string GameAnalyticsCoreProgressEventEmitter::Category(std::int32_t level, bool isWin) {
  // The closing colon lets callers append the last part directly: a won level 12 gives
  // "Levels:12:Win:".
  return "Levels:" + std::to_string(level) + (isWin ? ":Win:" : ":Lose:");
}

void GameAnalyticsCoreProgressEventEmitter::MovePurchased(std::int32_t level, bool isWin, std::int32_t) {
  // After losing level 12 the text is "Levels:12:Lose:MovePurchasedTrue".
  _helper->Service().AddDesignEvent(Category(level, isWin) + "MovePurchased" + "True");
}

void GameAnalyticsCoreProgressEventEmitter::Consumed(const char* suffix, std::int32_t level, std::int32_t count,
                                                     bool isWin) {
  // Three gloves used on a won level 12 send "Levels:12:Win:ConsumedGloveBoosters" with the value
  // 3.
  _helper->Service().AddDesignEvent(Category(level, isWin) + suffix, static_cast<double>(count));
}

void GameAnalyticsCoreProgressEventEmitter::ConsumedHammerBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  Consumed("ConsumedHammerBooster", level, count, isWin);
}
void GameAnalyticsCoreProgressEventEmitter::ConsumedSledgehammerBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  Consumed("ConsumedSledgehammerBoosters", level, count, isWin);
}
void GameAnalyticsCoreProgressEventEmitter::ConsumedGloveBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  Consumed("ConsumedGloveBoosters", level, count, isWin);
}
void GameAnalyticsCoreProgressEventEmitter::ConsumedRainbowPowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  Consumed("ConsumedRainbowPowerUps", level, count, isWin);
}
void GameAnalyticsCoreProgressEventEmitter::ConsumedBombBlasterPowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  Consumed("ConsumedBombBlasterPowerUps", level, count, isWin);
}
void GameAnalyticsCoreProgressEventEmitter::ConsumedDoublePlanePowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  Consumed("ConsumedDoublePlanePowerUps", level, count, isWin);
}

// ---- store purchases

void GameAnalyticsBusinessEventEmitter::Inject(di::Injector& in) { in(_helper)(_game); }

std::optional<std::pair<std::string, std::string>> GameAnalyticsBusinessEventEmitter::ItemAndCartType(
    app::PackageType type) {
  using P = app::PackageType;
  // The first text is the item type and the second the cart type, the place of sale. Coins bought
  // in the shop and from the piggy bank share "coin" and differ only in the cart.
  switch (type) {
    case P::Bundle: return {{"Bundle", "Shop"}};
    case P::Coin: return {{"coin", "Shop"}};
    // The four offer kinds fall through to one pair, so the report cannot tell them apart by type;
    // the package's sku still can.
    case P::StarterOffer:
    case P::SpecialBundleOffer:
    case P::SpecialCoinOffer:
    case P::SpecialOffer: return {{"Bundle", "SpecialOffer"}};
    case P::SeasonPassGoldenTicket: return {{"GoldenTicket", "SeasonPass"}};
    case P::PiggyBank: return {{"coin", "PiggyBank"}};
    case P::ProgressiveDiscountedPackage: return {{"Bundle", "ProgressiveDiscount"}};
    case P::EndlessTreasure: return {{"Bundle", "EndlessTreasure"}};
    case P::DecorativeItems: return {{"DecorativeItem", "DecorativeItems"}};
    case P::ChainOffer: return {{"Bundle", "ChainOffer"}};
    case P::FashionShop:
    case P::FashionOffer: return {{"FashionCash", "Fashion"}};
    case P::Wardrobe: return {{"Wardrobe", "Wardrobe"}};
    case P::DoubleOffer: return {{"Bundle", "DoubleOffer"}};
    case P::ExtraMoveOffer: return {{"Bundle", "ExtraMoveOffer"}};
    case P::MiniSeasonPassGoldenTicket: return {{"GoldenTicket", "MiniSeasonPass"}};
    // A group that ends here is not reported: Purchase logs an error and returns.
    default: return std::nullopt;
  }
}

void GameAnalyticsBusinessEventEmitter::Purchase(const app::ShopPackage& shopPackage, const std::string&, float price,
                                                 const std::string& currency) {
  // The group is looked up by the package's id through the game queries, and the lookup's result
  // decides both texts below.
  const app::PackageType type = _game->GetPackageTypeWithId(shopPackage.UniqueId);
  const auto types = ItemAndCartType(type);
  if (!types) {
    core::Log::Write(core::LogLevel::Error,
                     std::string("No event declared for package type of ") + app::PackageTypeName(type));
    return;
  }
  // Cents, rounded to the nearest: 1.99 is 199, not the 198 that cutting would give.
  const int cents = static_cast<int>(std::lround(static_cast<double>(price) * 100.0));
  // The order is item type, item id, cart type, so the sku sits between the pair's halves. A coin
  // package at 1.99 sends 199, "coin", its sku and "Shop".
  _helper->Service().AddBusinessEvent(currency, cents, types->first, _game->GetPackageSku(shopPackage), types->second);
}

// Only the fact of the failure is sent; neither the package nor the price goes with it.
void GameAnalyticsBusinessEventEmitter::PurchaseFailed(const app::ShopPackage&, float) {
  _helper->Service().AddDesignEvent("PurchaseFailed");
}
// Whether a purchase is the first is for the caller to decide; nothing is checked or remembered
// here.
void GameAnalyticsBusinessEventEmitter::FirstPurchase(const app::ShopPackage&, float) {
  _helper->Service().AddDesignEvent("FirstPurchase");
}
void GameAnalyticsBusinessEventEmitter::RewardClaim() { _helper->Service().AddDesignEvent("reward_claim"); }

// ---- resources

void GameAnalyticsResourceEventEmitter::Inject(di::Injector& in) { in(_helper); }

// The flow is "sink" for what the player spends and "source" for what the player gains; the amount
// is passed positive or negative just as the caller gives it.
void GameAnalyticsResourceEventEmitter::Flow(const char* flow, const std::string& currency, double amount,
                                             const char* itemType, const std::string& itemId) {
  // The level is appended here for every flow, so callers pass the bare id and must not add it
  // themselves.
  _helper->Service().AddResourceEvent(flow, currency, amount, itemType, _helper->ConcatLevelNumber(itemId));
}

void GameAnalyticsResourceEventEmitter::SinkGemForExtraMove(int price) {
  // Buying moves for 900 coins on level 12 sends a sink of 900 "coin" with the id
  // "movepurchase-12".
  Flow("sink", C::Coin, price, C::AdditionalMovesItemType, C::AdditionalMovesItemId);
}

void GameAnalyticsResourceEventEmitter::SourceResourcesFromDayComplete(int dayNumber, int,
                                                                       const std::vector<app::ShopItem>& rewardItems) {
  // One event per item, so an empty list sends nothing. The id is the day followed by the level:
  // day 3 on level 12 gives "3-12".
  for (const app::ShopItem& item : rewardItems)
    Flow("source", Currency(item.ResourceType), item.Count, C::DayCompleteItemType, std::to_string(dayNumber));
}

void GameAnalyticsResourceEventEmitter::BuyBoosterOrPowerUp(R type, int count, int price, bool isPrepaid,
                                                            app::CoreLevelContext) {
  // A purchase is two flows: coins out, with the id naming what was bought, then the booster in,
  // with the id naming when. Three hammers for 300 coins, prepaid on level 12, send a sink of 300
  // "coin" under "hammer-12" and a source of 3 "hammer" under "startMatch-12".
  Flow("sink", C::Coin, price, C::BoosterItemType, PowerUpItemId(type));
  Flow("source", Currency(type), count, C::BoosterItemType, isPrepaid ? C::StartMatchItemId : C::MatchItemId);
}

void GameAnalyticsResourceEventEmitter::SinkBoosterOrPowerUp(R type, int count, bool isPrepaid) {
  // Using up a booster moves no coins, so there is one flow; its id separates boosters chosen
  // before the match from those used during it.
  Flow("sink", Currency(type), count, C::BoosterItemType, isPrepaid ? C::StartMatchItemId : C::MatchItemId);
}

void GameAnalyticsResourceEventEmitter::SinkGemForRefillLife(int price) {
  // Reports only the coins spent; the lives gained are not sent as a source.
  Flow("sink", C::Coin, price, C::RefillLifeItemType, C::RefillLifeItemId);
}

void GameAnalyticsResourceEventEmitter::SourceResourcesFromDailyReward(int day, const std::vector<app::ShopItem>& items) {
  // Works like the day-complete rewards, and only the item type tells a daily "3-12" from the
  // other one.
  for (const app::ShopItem& item : items)
    Flow("source", Currency(item.ResourceType), item.Count, C::DailyRewardItemType, std::to_string(day));
}

void GameAnalyticsResourceEventEmitter::SourceGemFromShopPurchase(const std::string& packageId, int amount) {
  // Covers the coins of a package only; the package's id, with the level appended, is the item id.
  Flow("source", C::Coin, amount, C::PurchaseItemType, packageId);
}

void GameAnalyticsResourceEventEmitter::SourceCoin(int amount) {
  // Coins gained under "continuity" belong to the end of a match, while SinkHeart uses the same
  // type for its start.
  Flow("source", C::Coin, amount, C::ContinuityItemType, C::EndMatchItemId);
}

void GameAnalyticsResourceEventEmitter::SinkHeart(int count) {
  Flow("sink", C::HeartCurrency, count, C::ContinuityItemType, C::StartMatchItemId);
}

// ---- tutorials and adverts

void GameAnalyticsTutorialEventEmitter::Inject(di::Injector& in) { in(_helper); }

void GameAnalyticsTutorialEventEmitter::OnTutorialStep(const TutorialStepAnalyticData& data) {
  // Step 4 of a source named "Intro" gives "Tutorial:Intro:4".
  _helper->Service().AddDesignEvent("Tutorial:" + data.Source + ":" + std::to_string(data.Step));
}

void GameAnalyticsAdEventEmitter::Inject(di::Injector& in) { in(_helper); }

void GameAnalyticsAdEventEmitter::Send(const char* action, storage::AdZone adZone, storage::AdNetwork adNetwork,
                                       const char* noAdReason) {
  // Every advert is reported as a rewarded video. A null reason is replaced by an empty text,
  // since a std::string must not be built from null.
  _helper->Service().AddAdEvent(action, "rewarded video", std::string(storage::AdNetworkName(adNetwork)),
                                std::string(storage::AdZoneName(adZone)), noAdReason != nullptr ? noAdReason : "");
}

void GameAnalyticsAdEventEmitter::OnAdRequest(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  Send("request", adZone, adNetwork);
}
void GameAnalyticsAdEventEmitter::OnAdComplete(storage::AdZone adZone, const app::ShopItem&, storage::AdNetwork adNetwork) {
  // Tells that a reward was earned, not which one.
  Send("reward received", adZone, adNetwork);
}
void GameAnalyticsAdEventEmitter::OnAdClicked(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  Send("clicked", adZone, adNetwork);
}
void GameAnalyticsAdEventEmitter::OnAdShow(storage::AdZone adZone, storage::AdNetwork adNetwork) {
  Send("show", adZone, adNetwork);
}
void GameAnalyticsAdEventEmitter::OnAdFailedFailedToShow(storage::AdZone adZone, storage::AdNetwork adNetwork,
                                                         economy::AdErrorType adErrorType) {
  // The networks' error kinds by number: no fill 1, internal error 2, unable to precache 3, offline 4.
  static constexpr const char* Reasons[] = {"undefined", "no fill", "internal error", "unable to precache", "offline"};
  const int kind = static_cast<int>(adErrorType);
  // The range check keeps the index inside the five texts: 4 gives "offline", while 0, 5 or a
  // negative number gives "undefined".
  Send("failed show", adZone, adNetwork, kind >= 1 && kind <= 4 ? Reasons[kind] : Reasons[0]);
}

}  // namespace tilvane::analytics
