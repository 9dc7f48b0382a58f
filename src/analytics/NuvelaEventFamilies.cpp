// The in-house event families of levels, the pin puzzle, adverts, sponsors, the shop, resources, tasks, the
// app's start and the tutorial: each operation starts from a base of the schema and adds its keys in order.
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/INuvelaGameQueries.h"
#include "analytics/NuvelaAdNetworkEvent.h"
#include "analytics/NuvelaCoreGameEvent.h"
#include "analytics/NuvelaDesignEvent.h"
#include "analytics/NuvelaEventHelper.h"
#include "analytics/NuvelaMetaProgressEvent.h"
#include "analytics/NuvelaMiniGameEvent.h"
#include "analytics/NuvelaMonetizationEvent.h"
#include "analytics/NuvelaResourceEvent.h"
#include "analytics/NuvelaSponsoringEvent.h"
#include "analytics/NuvelaTechnicalEvent.h"
#include "analytics/NuvelaTutorialEvent.h"
#include "app/services/LogHelper.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"
#include "storage/AnalyticsData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::analytics {

using app::ResourceType;

void NuvelaTechnicalEvent::Inject(di::Injector& in) { in(_helper); }
void NuvelaTutorialEvent::Inject(di::Injector& in) { in(_helper); }
void NuvelaMonetizationEvent::Inject(di::Injector& in) { in(_helper); }
void NuvelaDesignEvent::Inject(di::Injector& in) { in(_helper); }
void NuvelaMetaProgressEvent::Inject(di::Injector& in) { in(_helper); }
void NuvelaMiniGameEvent::Inject(di::Injector& in) { in(_helper); }
void NuvelaAdNetworkEvent::Inject(di::Injector& in) { in(_helper); }
void NuvelaSponsoringEvent::Inject(di::Injector& in) { in(_helper); }
// This family and the resource family also take the level attempt's record; the ones above work
// from the helper alone.
void NuvelaCoreGameEvent::Inject(di::Injector& in) { in(_helper)(_data); }
void NuvelaResourceEvent::Inject(di::Injector& in) { in(_helper)(_data); }

namespace {

// The item's type and Count are passed on unchanged.
TransactionData SourceOf(const app::ShopItem& item) {
  return NuvelaEventHelper::GetTransactionData(TransactionType::Source, item.ResourceType, item.Count);
}

// Gives one transaction per item in the items' order. Two items of the same type stay two
// transactions, and an empty list gives an empty result.
std::vector<TransactionData> SourcesOf(const std::vector<app::ShopItem>& items) {
  std::vector<TransactionData> list;
  list.reserve(items.size());
  for (const app::ShopItem& item : items) list.push_back(SourceOf(item));
  return list;
}

// One such item among several is enough. An empty list gives false, which GetSourceLifeOnCharge
// relies on when it passes no items.
bool HasInfiniteLife(const std::vector<app::ShopItem>& items) {
  return std::any_of(items.begin(), items.end(),
                     [](const app::ShopItem& item) { return item.ResourceType == ResourceType::InfiniteLife; });
}

// Pads to a minimum width and never cuts: 7 with two digits gives 07, 123 stays 123. The value
// should not be negative, as the zeros would go in front of the minus sign.
std::string Padded(int value, int digits) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

}  // namespace

// ---- app start

EventParameters NuvelaTechnicalEvent::GetOnFirstAppOpen() const {
  EventParameters p = _helper->GetFlagParameters();
  p.Add("flag_type", "onboarding");
  p.Add("flag_name", "first_load");
  // A fixed word: earlier openings are not checked here, so the caller has to make sure that this
  // is the first one.
  p.Add("is_first", "true");
  return p;
}

EventParameters NuvelaTechnicalEvent::GetOnAppOpen() const {
  EventParameters p = _helper->GetGeneralParameters();
  p.Add("feature_name", "general");
  p.Add("activity_name", "app_open");
  p.Add("general_type", "client");
  p.Add("general_name", "session");
  return p;
}

// ---- tutorial

EventParameters NuvelaTutorialEvent::GetOnTutorialStart() const {
  app::LogHelper::WriteLog("Tutorial Start");
  EventParameters p = _helper->GetFlagParameters();
  p.Add("flag_type", "onboarding");
  p.Add("flag_name", "tutorial_start");
  return p;
}

EventParameters NuvelaTutorialEvent::GetOnTutorialFinish() const {
  EventParameters p = _helper->GetFlagParameters();
  p.Add("flag_type", "onboarding");
  p.Add("flag_name", "tutorial_finish");
  return p;
}

EventParameters NuvelaTutorialEvent::GetOnTutorialStep(const TutorialStepAnalyticData& data) const {
  app::LogHelper::WriteLog("Tutorial Event: " + std::to_string(data.Step) + " => " + data.Name + "   (" + data.Source + ")");
  // For step 3 of the table this gives page_name tasklist_button, activity_type meta and
  // activity_step 3.
  EventParameters p = _helper->GetDefaultParameters();
  p.Add("feature_name", "onboarding");
  p.Add("page_name", data.Name);
  p.Add("activity_type", data.Source);
  p.Add("activity_step", data.Step);
  p.Add("activity_name", "tutorial");
  return p;
}

// ---- purchases

std::string NuvelaMonetizationEvent::GetPurchaseActivityType(const app::ShopPackage& shopPackage) const {
  using app::PackageType;
  // The type is looked up by the package's id instead of being read from the package. Seven offer
  // types share normal_bundle, and a type not listed here gives an empty word, which GetPurchase
  // still sends under both of its type keys.
  switch (_helper->Game().GetPackageTypeWithId(shopPackage.UniqueId)) {
    case PackageType::Bundle:
    case PackageType::StarterOffer:
    case PackageType::SpecialBundleOffer:
    case PackageType::SpecialCoinOffer:
    case PackageType::SpecialOffer:
    case PackageType::DoubleOffer:
    case PackageType::ExtraMoveOffer: return "normal_bundle";
    case PackageType::Coin: return "coin";
    case PackageType::ProgressiveDiscountedPackage: return "discounted_bundle";
    case PackageType::ChainOffer: return "special_bundle";
    default: return "";
  }
}

// Combines the package, its sku and type from the game, the saved purchase statistics and the
// caller's token and converted price. The statistics are read as they stand, so the moment of the
// call relative to their update decides activity_step and is_first.
EventParameters NuvelaMonetizationEvent::GetPurchase(const app::ShopPackage& shopPackage, const std::string& purchaseToken,
                                                     float convertedPrice, const std::string& /*currency*/) const {
  const INuvelaGameQueries& game = _helper->Game();
  const storage::AnalyticsData& analytics = *_helper->Prefs().AnalyticsData;
  const std::string sku = game.GetPackageSku(shopPackage);
  const std::string type = GetPurchaseActivityType(shopPackage);
  EventParameters p = _helper->GetBusinessEventParameters();
  // item_cost carries the discount percentage; the price itself goes under revenue.
  p.Add("item_cost", shopPackage.DiscountPercentage);
  p.Add("item_name", sku);
  p.Add("activity_step", analytics.UserPurchaseFrequency());
  p.Add("activity_type", type);
  p.Add("activity_name", "purchase_success");
  p.Add("is_first", analytics.IsFirstPurchaseDone() ? "false" : "true");
  // The discounted price counts only while HasDiscount is set. This is the package's own price,
  // while sku_price below is the converted one the caller passed in.
  p.Add("revenue", shopPackage.HasDiscount ? shopPackage.DiscountedPrice : shopPackage.Price);
  p.Add("detail", purchaseToken);
  p.Add("sku_name", sku);
  p.Add("sku_type", type);
  p.Add("sku_price", convertedPrice);
  p.Add("sku_exchange_rate", 10000);
  // Two items of one type (or of two unlisted types) would repeat a key: the first one's entry stays.
  for (const app::ShopItem& item : shopPackage.Items) {
    // Each listed type has its own numbered pair of keys, whatever the item's position in the
    // package: 500 coins give sku_currency1_amount 500 and sku_currency_item1 coin.
    const char* amountKey = "";
    const char* itemKey = "";
    const char* name = "";
    int amount = item.Count;
    switch (item.ResourceType) {
      case ResourceType::Coin: amountKey = "sku_currency1_amount"; itemKey = "sku_currency_item1"; name = "coin"; break;
      case ResourceType::RainbowPowerUp: amountKey = "sku_currency2_amount"; itemKey = "sku_currency_item2"; name = "rainbow"; break;
      case ResourceType::BombBlasterPowerUp: amountKey = "sku_currency3_amount"; itemKey = "sku_currency_item3"; name = "rocket_bomb"; break;
      case ResourceType::DoubleRocketPowerUp: amountKey = "sku_currency4_amount"; itemKey = "sku_currency_item4"; name = "paperplane"; break;
      case ResourceType::HammerBooster: amountKey = "sku_currency5_amount"; itemKey = "sku_currency_item5"; name = "hammer"; break;
      case ResourceType::LineBlastBooster: amountKey = "sku_currency6_amount"; itemKey = "sku_currency_item6"; name = "shammer"; break;
      case ResourceType::HandBooster: amountKey = "sku_currency7_amount"; itemKey = "sku_currency_item7"; name = "glove"; break;
      case ResourceType::InfiniteLife:
        amountKey = "sku_currency8_amount";
        itemKey = "sku_currency_item8";
        name = "infinite_heart";
        // Reports the lives missing to a full set instead of the item's Count: with a maximum of 5
        // and 2 left the amount is 3, and with full lives it is 0.
        amount = game.GetMaximumLife() - game.GetCurrentLives();
        break;
      default: break;
    }
    // The amount key is still unset when the type is not listed above; such an item gets one bare
    // entry in place of the amount and name pair.
    if (*amountKey == '\0') {
      p.Add("", "");
      continue;
    }
    p.Add(amountKey, amount);
    p.Add(itemKey, name);
  }
  return p;
}

EventParameters NuvelaMonetizationEvent::GetPurchaseFailed(const app::ShopPackage& shopPackage, float /*convertedPrice*/) const {
  const std::string sku = _helper->Game().GetPackageSku(shopPackage);
  EventParameters p = _helper->GetBusinessEventParameters();
  p.Add("item_name", sku);
  // Failed purchases have a saved count of their own, separate from the one GetPurchase sends.
  p.Add("activity_step", _helper->Prefs().AnalyticsData->UserPurchaseFailedFrequency());
  p.Add("activity_type", "purchase_failed");
  p.Add("activity_name", "purchase_failed");
  p.Add("sku_name", sku);
  return p;
}

EventParameters NuvelaMonetizationEvent::GetFirstPurchase(const app::ShopPackage& /*shopPackage*/, float /*price*/) const {
  EventParameters p = _helper->GetFlagParameters();
  p.Add("flag_type", "monetization");
  p.Add("flag_name", "first_purcahse");
  // Follows the same saved flag as is_first in GetPurchase. Once the flag is set this says false,
  // so the event has to be built before the first purchase is marked as done.
  p.Add("is_first", _helper->Prefs().AnalyticsData->IsFirstPurchaseDone() ? "false" : "true");
  return p;
}

// The bare business parameters; no reward or activity key is added here.
EventParameters NuvelaMonetizationEvent::GetRewardClaim() const { return _helper->GetBusinessEventParameters(); }

// ---- shop open, rating, social

EventParameters NuvelaDesignEvent::GetShopOpen() const {
  EventParameters p = _helper->GetBusinessEventParameters();
  // The saved number of shop openings at the time of the call.
  p.Add("activity_step", _helper->Prefs().AnalyticsData->UserShopOpenFrequency());
  p.Add("activity_type", "conversion_persuasive");
  p.Add("activity_name", "shop_open");
  return p;
}

namespace {
// The body shared by both rating events. The page is fixed to the map and the step to 1, so only
// activityName distinguishes closing from confirming.
EventParameters RateUs(const NuvelaEventHelper& helper, const char* activityName) {
  EventParameters p = helper.GetSocialEventParameters();
  p.Add("page_type", "on_demand");
  p.Add("page_name", "map");
  p.Add("activity_type", "feedback");
  p.Add("activity_step", 1);
  p.Add("activity_name", activityName);
  return p;
}
}  // namespace

EventParameters NuvelaDesignEvent::GetRateUsClose() const { return RateUs(*_helper, "rate_us_close"); }
EventParameters NuvelaDesignEvent::GetRateUsConfirm() const { return RateUs(*_helper, "rate_us_confirm"); }

EventParameters NuvelaDesignEvent::GetSocialFlow() const {
  EventParameters p = _helper->GetSocialEventParameters();
  p.Add("activity_name", "social_flow");
  p.Add("activity_type", "feedback");
  return p;
}

// ---- tasks and dialogues

EventParameters NuvelaMetaProgressEvent::GetTaskReady(int taskNumber) const {
  EventParameters p = _helper->GetMetaEventParameters();
  p.Add("page_number", taskNumber);
  p.Add("activity_name", "task_ready");
  return p;
}

// Finishing a task spends its stars, so the event is paired with one Sink transaction of stars,
// which GetTaskReady does not have.
EventWithTransactions NuvelaMetaProgressEvent::GetTaskDone(int taskNumber, int stars) const {
  EventParameters p = _helper->GetMetaEventParameters();
  p.Add("page_number", taskNumber);
  p.Add("activity_name", "task_done");
  return {std::move(p), {NuvelaEventHelper::GetTransactionData(TransactionType::Sink, ResourceType::Star, stars)}};
}

EventParameters NuvelaMetaProgressEvent::GetObjectVariation(const std::string& objectName, int variationNumber,
                                                            int taskNumber) const {
  EventParameters p = _helper->GetMetaEventParameters();
  // Turns the zero-based variation into a count from 1: variation 0 is sent as step 1.
  p.Add("activity_step", variationNumber + 1);
  p.Add("page_number", taskNumber);
  p.Add("page_name", objectName);
  p.Add("activity_type", "3-var");
  p.Add("activity_name", "task_variation");
  return p;
}

// Packs a dialogue's place into fixed-width digits. Task 37, first part, step 4, dialogue 12 gives
// 1 0037 1 04 12, joined to 1003710412. The leading 1 keeps the task's zeros when the code is read
// as a number.
std::string NuvelaMetaProgressEvent::GetDialogueCode(int dialogueNumber, int taskNum, bool isTaskFirstPart, int stepNum) {
  // Negative tasks use a shorter form without the part digit: task -3, step 4, dialogue 12 gives
  // -030412, whatever isTaskFirstPart says.
  if (taskNum < 0) {
    // Widened before the sign is flipped, because negating the smallest int would overflow.
    std::string task = std::to_string(-static_cast<long long>(taskNum));
    if (task.size() < 2) task.insert(0, 1, '0');
    return "-" + task + Padded(stepNum, 2) + Padded(dialogueNumber, 2);
  }
  return "1" + Padded(taskNum, 4) + (isTaskFirstPart ? "1" : "2") + Padded(stepNum, 2) + Padded(dialogueNumber, 2);
}

EventParameters NuvelaMetaProgressEvent::GetDialogueSkip(int dialogueNumber, const std::string& characterName, int taskNum,
                                                         bool isTaskFirstPart, int stepNum, bool skipAll,
                                                         bool /*isMandatory*/) const {
  const std::string code = GetDialogueCode(dialogueNumber, taskNum, isTaskFirstPart, stepNum);
  EventParameters p = _helper->GetStoryEventParameters();
  p.Add("page_type", skipAll ? "skip_all" : "skip");
  std::int32_t number = 0;
  // The code goes out as a number only if all of it fits 32 bits. A ten-digit code such as
  // 1003710412 does; a task of five digits makes eleven, the parse fails and page_number is left
  // out. The code -030412 becomes -30412 here.
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
  if (error == std::errc() && end == code.data() + code.size()) p.Add("page_number", number);
  p.Add("page_name", characterName);
  // The code as text, with its zeros, is sent in any case, so the place can be read even when
  // page_number is missing.
  p.Add("activity_step", code);
  p.Add("activity_name", "story_daialogue_skip");
  return p;
}

// ---- pin puzzle

namespace {
// Start of the puzzle events that add activity_name first. GetWin does not use it because its
// activity_step comes before the name.
EventParameters MiniGame(const NuvelaEventHelper& helper, const char* activityName) {
  EventParameters p = helper.GetMiniGameParameters();
  p.Add("activity_name", activityName);
  return p;
}
}  // namespace

EventParameters NuvelaMiniGameEvent::GetWin(bool hasSkipped, int retryCountInLevel, std::optional<int> level) const {
  EventParameters p = _helper->GetMiniGameParameters();
  // A skipped level is still reported as result_win; only this word separates it from a level that
  // was really solved.
  p.Add("activity_step", hasSkipped ? "skip" : "win");
  p.Add("activity_name", "result_win");
  p.Add("item_lvl", level);
  // item_cost holds the number of retries, here and in GetDefeat.
  p.Add("item_cost", retryCountInLevel);
  return p;
}

EventParameters NuvelaMiniGameEvent::GetDefeat(int retryCountInLevel, std::optional<int> level) const {
  EventParameters p = MiniGame(*_helper, "result_lose");
  p.Add("item_lvl", level);
  p.Add("item_cost", retryCountInLevel);
  return p;
}

EventParameters NuvelaMiniGameEvent::GetResultChoices(std::optional<int> level) const {
  EventParameters p = MiniGame(*_helper, "result_choices");
  p.Add("item_lvl", level);
  return p;
}

EventParameters NuvelaMiniGameEvent::GetLoadMatch(int loseCount, std::optional<int> level) const {
  EventParameters p = MiniGame(*_helper, "load_match");
  // The losses so far go under page_number, whereas the win and defeat events put their retry
  // count under item_cost.
  p.Add("page_number", loseCount);
  p.Add("item_lvl", level);
  return p;
}

EventParameters NuvelaMiniGameEvent::GetExit(std::optional<int> level) const {
  EventParameters p = MiniGame(*_helper, "in_match_back");
  p.Add("item_lvl", level);
  return p;
}

// ---- adverts


EventParameters NuvelaAdNetworkEvent::GetAdNetworkEventParameters(storage::AdZone adZone, storage::AdNetwork adNetwork) const {
  // Common start of the advert events. The zone decides reward type, scenario number and scenario
  // name, and the network only page_source, so events of one zone differ here by network alone.
  EventParameters p = _helper->GetDefaultParameters();
  p.Add("feature_name", "advertisement");
  p.Add("page_type", NuvelaEventHelper::GetAdRewardTypeName(adZone));
  p.Add("page_number", _helper->GetAdScenarioNumber(adZone));
  p.Add("page_name", _helper->GetAdScenarioName(adZone));
  p.Add("page_source", std::string(storage::AdNetworkName(adNetwork)));
  return p;
}

namespace {
// Takes the parameters by value, so the base built by the caller is extended and returned as one
// object. A null activityType leaves that key out.
EventParameters Ad(EventParameters p, const char* activityType, const char* activityName) {
  if (activityType != nullptr) p.Add("activity_type", activityType);
  p.Add("activity_name", activityName);
  return p;
}
}  // namespace

// No network is passed for this event, so the name of AdNetwork::None fills page_source.
EventParameters NuvelaAdNetworkEvent::GetOnAdReady(storage::AdZone z) const {
  return Ad(GetAdNetworkEventParameters(z, storage::AdNetwork::None), "conversion_persuasive", "ad_ready");
}
EventParameters NuvelaAdNetworkEvent::GetOnAdRequest(storage::AdZone z, storage::AdNetwork n) const {
  return Ad(GetAdNetworkEventParameters(z, n), "conversion_persuasive", "ad_request");
}
EventParameters NuvelaAdNetworkEvent::GetOnAdIncomplete(storage::AdZone z, storage::AdNetwork n) const {
  return Ad(GetAdNetworkEventParameters(z, n), "conversion_persuasive", "ad_incomplete");
}
EventParameters NuvelaAdNetworkEvent::GetOnAdNotAvailable(storage::AdZone z) const {
  return Ad(GetAdNetworkEventParameters(z, storage::AdNetwork::None), "missing_revenue", "ad_not_available");
}
// Passes null for the type, so a completed advert adds no activity_type; GetOnAdShow follows the
// same rule.
EventParameters NuvelaAdNetworkEvent::GetOnAdComplete(storage::AdZone z, storage::AdNetwork n) const {
  return Ad(GetAdNetworkEventParameters(z, n), nullptr, "ad_complete");
}
EventParameters NuvelaAdNetworkEvent::GetOnAdShow(storage::AdZone z, storage::AdNetwork n) const {
  return Ad(GetAdNetworkEventParameters(z, n), nullptr, "ad_show");
}
std::vector<TransactionData> NuvelaAdNetworkEvent::GetTransactionDetails(const app::ShopItem& rewardItem) {
  return {SourceOf(rewardItem)};
}

// ---- sponsors

EventParameters NuvelaSponsoringEvent::GetSponsoringParameters(bool hasLink, bool hasReward) const {
  // Start of the HUD, letter, map object and banner events. hasLink settles both page_source and
  // page_name, and the callers repeat that choice in activity_name, where the form without a link
  // ends in _view.
  EventParameters p = _helper->GetDefaultParameters();
  p.Add("feature_name", "sponsoring");
  p.Add("page_type", hasReward ? "rewarded" : "non_rewarded");
  p.Add("page_source", hasLink ? "linkable" : "non_linkable");
  p.Add("page_name", hasLink ? "Click" : "view");
  return p;
}

// Adds only what is known: zone None leaves out page_type and page_number, an empty sponsor name
// leaves out page_name, and an unset hasLink leaves out page_source. An unset hasLink is therefore
// different from false, which is sent as non_linkable.
EventParameters NuvelaSponsoringEvent::GetSponsoringVideoAdParameters(storage::AdZone adZone, const std::string& sponsorName,
                                                                      std::optional<bool> hasLink) const {
  EventParameters p = _helper->GetDefaultParameters();
  p.Add("feature_name", "sponsoring_ad");
  if (adZone != storage::AdZone::None) {
    p.Add("page_type", NuvelaEventHelper::GetAdRewardTypeName(adZone));
    p.Add("page_number", _helper->GetAdScenarioNumber(adZone));
  }
  if (!sponsorName.empty()) p.Add("page_name", sponsorName);
  if (hasLink) p.Add("page_source", *hasLink ? "linkable" : "non_linkable");
  return p;
}

EventWithTransactions NuvelaSponsoringEvent::GetOnHudButtonClicked(const std::vector<app::ShopItem>& rewards, bool hasLink,
                                                                   bool hasReward) const {
  EventParameters p = GetSponsoringParameters(hasLink, hasReward);
  p.Add("activity_name", hasLink ? "sponsor_hud" : "sponsor_hud_view");
  // hasReward decides alone: without it the transactions stay empty even if the caller passed
  // rewards.
  return {std::move(p), hasReward ? SourcesOf(rewards) : std::vector<TransactionData>{}};
}

EventWithTransactions NuvelaSponsoringEvent::GetOnLetterLinkClick(const app::ShopItem& reward, bool hasLink, bool hasReward,
                                                                  int letterId) const {
  EventParameters p = GetSponsoringParameters(hasLink, hasReward);
  p.Add("activity_name", hasLink ? "sponsor_letter" : "sponsor_letter_view");
  // page_number identifies the letter here and the map object in GetOnMapObjectClick.
  p.Add("page_number", letterId);
  return {std::move(p), hasReward ? std::vector<TransactionData>{SourceOf(reward)} : std::vector<TransactionData>{}};
}

EventWithTransactions NuvelaSponsoringEvent::GetOnMapObjectClick(const app::ShopItem& reward, bool hasLink, bool hasReward,
                                                                 int mapObjectId) const {
  EventParameters p = GetSponsoringParameters(hasLink, hasReward);
  p.Add("activity_name", hasLink ? "sponsor_billboard" : "sponsor_billboard_view");
  p.Add("page_number", mapObjectId);
  // The reward counts only together with hasReward, so a caller without one can pass any item.
  return {std::move(p), hasReward ? std::vector<TransactionData>{SourceOf(reward)} : std::vector<TransactionData>{}};
}

EventParameters NuvelaSponsoringEvent::GetOnTaskListSideBannerClick(bool hasLink) const {
  // Banners give nothing, so hasReward is fixed to false and page_type is non_rewarded. The other
  // banner event does the same and differs in its activity names.
  EventParameters p = GetSponsoringParameters(hasLink, false);
  p.Add("activity_name", hasLink ? "sponsor_tasklist_banner1" : "sponsor_tasklist_banner1_view");
  return p;
}

EventParameters NuvelaSponsoringEvent::GetOnTaskListBannerClick(bool hasLink) const {
  EventParameters p = GetSponsoringParameters(hasLink, false);
  p.Add("activity_name", hasLink ? "sponsor_tasklist_banner2" : "sponsor_tasklist_banner2_view");
  return p;
}

namespace {
// Counterpart of Ad for sponsor videos, with the two keys in the opposite order: name first, then
// the type unless it is null.
EventParameters Video(EventParameters p, const char* activityName, const char* activityType) {
  p.Add("activity_name", activityName);
  if (activityType != nullptr) p.Add("activity_type", activityType);
  return p;
}
}  // namespace

EventParameters NuvelaSponsoringEvent::GetOnVideoAdReady(storage::AdZone z, const std::string& s, bool l) const {
  return Video(GetSponsoringVideoAdParameters(z, s, l), "ad_ready_sponsor", "conversion_persuasive");
}
EventParameters NuvelaSponsoringEvent::GetOnVideoAdRequest(storage::AdZone z, const std::string& s, bool l) const {
  return Video(GetSponsoringVideoAdParameters(z, s, l), "ad_request_sponsor", "conversion_persuasive");
}
EventParameters NuvelaSponsoringEvent::GetOnVideoAdIncomplete(storage::AdZone z, const std::string& s, bool l) const {
  return Video(GetSponsoringVideoAdParameters(z, s, l), "ad_incomplete_sponsor", "conversion_persuasive");
}
EventParameters NuvelaSponsoringEvent::GetOnVideoAdNotAvailable(storage::AdZone z, const std::string& s,
                                                                std::optional<bool> l) const {
  // The link is optional for this event alone among the video events; when it is unset,
  // page_source is not sent.
  return Video(GetSponsoringVideoAdParameters(z, s, l), "ad_not_available_sponsor", "missing_revenue");
}
EventWithTransactions NuvelaSponsoringEvent::GetOnVideoAdComplete(storage::AdZone z, const std::string& s, bool l,
                                                                  const app::ShopItem& rewardItem) const {
  // A completed video is the only video event that pays out, so the reward item goes along as a
  // Source transaction and activity_type is left out.
  return {Video(GetSponsoringVideoAdParameters(z, s, l), "ad_complete_sponsor", nullptr), {SourceOf(rewardItem)}};
}

EventWithTransactions NuvelaSponsoringEvent::GetOnLuckyWheelRewardClaim(int step, const std::vector<app::ShopItem>& items) const {
  // Starts from the default parameters instead of GetSponsoringParameters, so no sponsoring
  // feature_name or link keys are added. The item_type and step 6 match
  // GetSourceResourcesFromLuckyWheel.
  EventParameters p = _helper->GetDefaultParameters();
  p.Add("activity_name", "sponsor_Lucky_wheel");
  p.Add("activity_type", "meta");
  if (HasInfiniteLife(items)) p.Add("page_name", "infinity_heart");
  p.Add("page_number", step);
  p.Add("item_type", "lucky_wheel");
  p.Add("activity_step", 6);
  return {std::move(p), SourcesOf(items)};
}

namespace {
// Shared by the two scenario events. It adds the link keys itself and sets neither feature_name
// nor page_type. Without a link, sponsor_scenario becomes sponsor_scenario_view.
EventParameters TaskSeen(const NuvelaEventHelper& helper, int id, bool hasLink, const std::string& activity) {
  EventParameters p = helper.GetDefaultParameters();
  p.Add("page_source", hasLink ? "linkable" : "non_linkable");
  p.Add("page_name", hasLink ? "Click" : "view");
  p.Add("activity_name", hasLink ? activity : activity + "_view");
  p.Add("page_number", id);
  return p;
}
}  // namespace

EventParameters NuvelaSponsoringEvent::GetOnRemoteTaskSeen(int id, bool hasLink) const {
  return TaskSeen(*_helper, id, hasLink, "sponsor_scenario");
}
EventParameters NuvelaSponsoringEvent::GetOnLuckyWheelTaskSeen(int id, bool hasLink) const {
  return TaskSeen(*_helper, id, hasLink, "sponsor_Lucky_wheel_scenario");
}

// ---- levels

int NuvelaCoreGameEvent::GetLosePageNumber() const {
  // Looks only at the first and the last goal; those in between do not change the result. Open
  // amounts of 0 and 3 give 2, 4 and 0 give 1, 4 and 3 give 12. An empty list or a null first
  // entry gives -1 at once.
  const auto& targets = _data->RemainedTargets;
  if (targets.empty() || targets.front() == nullptr) return -1;
  const INuvelaGameQueries& game = _helper->Game();
  const int first = game.GetRemainingAmount(*targets.front());
  // With one goal, front and back are the same entry; without this check an open one would count
  // as both and give 12 instead of 1.
  const bool single = targets.size() == 1;
  const int last = single || targets.back() == nullptr ? 0 : game.GetRemainingAmount(*targets.back());
  if (first < 1) return single || last < 1 ? -1 : 2;
  return single || last < 1 ? 1 : 12;
}

EventParameters NuvelaCoreGameEvent::GetStart(const board::LevelModel& levelModel, app::CoreLevelContext context) const {
  EventParameters p = _helper->GetProgressEventParameters(&levelModel);
  // 0 marks a retry started from within the level, whatever the loss count; otherwise 2 means no
  // loss in this level yet and 1 at least one.
  p.Add("page_number", _data->IsRetryFromCore ? 0 : _data->LoseCountsInLevel == 0 ? 2 : 1);
  _helper->AddCoreProgressionEventPageName("", "match", p, context);
  p.Add("activity_type", "match3");
  p.Add("activity_name", "load_match");
  // During the cat event the attempts are shifted by 100, so 3 attempts give 103, which cannot be
  // mistaken for the -1 sent outside it.
  p.Add("activity_step", _helper->IsCatEvent() ? _helper->Prefs().ProgressionEventsData->CatEventAttempts() + 100 : -1);
  return p;
}

EventWithTransactions NuvelaCoreGameEvent::GetWin(const board::LevelModel& levelModel, app::CoreLevelContext context,
                                                  int coinReward) const {
  EventParameters p = _helper->GetProgressEventParameters(&levelModel);
  // A negative number of moves left is reported as 0.
  p.Add("page_number", std::max(_data->RemainedMoves, 0));
  _helper->AddCoreProgressionEventPageName("result_win", "result_win", p, context);
  p.Add("activity_type", "match3");
  p.Add("activity_step", "win");
  p.Add("activity_name", "result_win");
  // A win brings in exactly one star plus the coins named by the caller, as two separate
  // transactions.
  return {std::move(p),
          {NuvelaEventHelper::GetTransactionData(TransactionType::Source, ResourceType::Star, 1),
           NuvelaEventHelper::GetTransactionData(TransactionType::Source, ResourceType::Coin, coinReward)}};
}

EventWithTransactions NuvelaCoreGameEvent::GetDefeat(const board::LevelModel& levelModel, bool isExitFromLevel,
                                                     app::CoreLevelContext context) const {
  EventParameters p = _helper->GetProgressEventParameters(&levelModel);
  p.Add("page_number", GetLosePageNumber());
  _helper->AddCoreProgressionEventPageName("result_lose", "result_lose", p, context);
  // The order of the tests is the priority. The cat event hides the other reasons and sends its
  // attempts plus 100; then leaving the level gives 42, an earlier loss in it 41, and a loss count
  // of zero 40.
  const int step = _helper->IsCatEvent() ? _helper->Prefs().ProgressionEventsData->CatEventAttempts() + 100
                   : isExitFromLevel     ? 42
                   : _data->LoseCountsInLevel != 0 ? 41
                                                   : 40;
  p.Add("activity_step", step);
  p.Add("activity_type", "match3");
  p.Add("activity_name", "result_lose");
  // A defeat costs one life, passed on as a Sink with the amount -1.
  return {std::move(p), {NuvelaEventHelper::GetTransactionData(TransactionType::Sink, ResourceType::Life, -1)}};
}

EventParameters NuvelaCoreGameEvent::GetResultChoice(const board::LevelModel& levelModel, app::CoreLevelContext context) const {
  EventParameters p = _helper->GetProgressEventParameters(&levelModel);
  const bool win = _data->IsWin;
  // Sums every goal of the list, unlike GetLosePageNumber, and skips null entries.
  int remaining = 0;
  for (const board::TargetTracker* target : _data->RemainedTargets)
    if (target != nullptr) remaining += _helper->Game().GetRemainingAmount(*target);
  // After a win this is the number of moves used: a level of 25 moves with 7 left gives 18. After
  // a loss it is the total still open, so the number can only be read together with the page name.
  p.Add("page_number", win ? levelModel.moves - _data->RemainedMoves : remaining);
  const char* page = win ? "result_win" : "result_lose";
  _helper->AddCoreProgressionEventPageName(page, page, p, context);
  p.Add("activity_type", "match3");
  // The tens tell the outcome and the units the extra moves bought: 2 purchases and a loss give
  // 22, or 220 during the cat event. Ten or more purchases after a win would run into the range of
  // the losses.
  const int step = _data->PurchasedExtraMoves + (win ? 10 : 20);
  p.Add("activity_step", _helper->IsCatEvent() ? step * 10 : step);
  p.Add("activity_name", "result_choices");
  return p;
}

EventParameters NuvelaCoreGameEvent::GetExit(const board::LevelModel& levelModel, int remainedMoves,
                                             app::CoreLevelContext context) const {
  EventParameters p = _helper->GetProgressEventParameters(&levelModel);
  p.Add("page_number", remainedMoves);
  _helper->AddCoreProgressionEventPageName("", "match", p, context);
  p.Add("activity_type", "in_match");
  const int lose = GetLosePageNumber();
  // During the cat event the goal code is multiplied by ten, so 12 becomes 120 and -1 becomes -10.
  p.Add("activity_step", _helper->IsCatEvent() ? lose * 10 : lose);
  p.Add("activity_name", "in_match_back");
  return p;
}

EventWithTransactions NuvelaCoreGameEvent::GetMovePurchased(const board::LevelModel* levelModel, bool /*isWin*/, int turn) const {
  // Moves and price come from the same offer, looked up by turn, so the event and its coin
  // transaction describe one purchase.
  const auto [moves, price] = _helper->Game().GetExtraMoveOffer(turn);
  EventParameters p = _helper->GetMoveEfficiencyEventParameters(levelModel);
  p.Add("page_name", "end_match");
  p.Add("page_number", turn);
  p.Add("activity_type", "end_match");
  // During the cat event a fixed 100 replaces the number of moves, which is then found nowhere
  // else among the keys added here; turn in page_number still names the offer.
  p.Add("activity_step", _helper->IsCatEvent() ? 100 : moves);
  p.Add("activity_name", "extra_move");
  return {std::move(p), {NuvelaEventHelper::GetTransactionData(TransactionType::Sink, ResourceType::Coin, price)}};
}

EventWithTransactions NuvelaCoreGameEvent::GetPowerUp(ResourceType type, int count, bool isBooster,
                                                      float averageRemainedTarget) const {
  EventParameters p = _helper->GetMoveEfficiencyEventParameters(_data->LevelModel);
  p.Add("page_number", averageRemainedTarget);
  p.Add("page_name", "match");
  p.Add("item_type", isBooster ? "ingame_booster" : "prepaid_powerup");
  p.Add("activity_type", isBooster ? "in_match" : "pre_match");
  p.Add("activity_name", "powerup");
  // Outside the cat event the key is not added at all, whereas GetMovePurchased always sends an
  // activity_step.
  if (_helper->IsCatEvent()) p.Add("activity_step", 100);
  // Using an item takes it from the stock, so count is negated: using 1 is passed on as -1.
  // Callers give the number used as a positive value.
  return {std::move(p), {NuvelaEventHelper::GetTransactionData(TransactionType::Sink, type, -count)}};
}

// ---- resources

EventParameters NuvelaResourceEvent::GetBonusParameters(const std::string& activityType,
                                                        const std::vector<app::ShopItem>& items) const {
  // Common start of the free gains. items serves only to detect infinite life; the amounts travel
  // in the transactions that the callers add.
  EventParameters p = _helper->GetDefaultParameters();
  p.Add("feature_name", "economy");
  p.Add("activity_name", "bonus");
  p.Add("activity_type", activityType);
  if (HasInfiniteLife(items)) p.Add("page_name", "infinity_heart");
  return p;
}

namespace {
// Adds the keys that differ between the gains. textPage picks which of the two page arguments is
// sent, and the other one is ignored.
EventWithTransactions Bonus(EventParameters p, const std::string& pageNumberKeyValue, int pageNumber, bool textPage,
                            const char* itemType, int activityStep, std::vector<TransactionData> transactions) {
  if (textPage) p.Add("page_number", pageNumberKeyValue);
  else p.Add("page_number", pageNumber);
  p.Add("item_type", itemType);
  p.Add("activity_step", activityStep);
  return {std::move(p), std::move(transactions)};
}
}  // namespace

EventWithTransactions NuvelaResourceEvent::GetSourceResourcesFromDayComplete(int dayNumber,
                                                                             const std::vector<app::ShopItem>& rewardItems) const {
  // The day's number becomes page_number, and each reward item becomes a transaction of its own.
  return Bonus(GetBonusParameters("meta", rewardItems), "", dayNumber, false, "meta_reward", 6, SourcesOf(rewardItems));
}

EventWithTransactions NuvelaResourceEvent::GetSourceResourcesFromDailyReward(int day, const std::vector<app::ShopItem>& items) const {
  // Same shape as the day's completion, but with the item_type daily_reward and step 0.
  return Bonus(GetBonusParameters("meta", items), "", day, false, "daily_reward", 0, SourcesOf(items));
}

EventWithTransactions NuvelaResourceEvent::GetSourceResourcesFromLuckyWheel(int step, const std::vector<app::ShopItem>& items) const {
  return Bonus(GetBonusParameters("meta", items), "", step, false, "lucky_wheel", 6, SourcesOf(items));
}

EventWithTransactions NuvelaResourceEvent::GetSourceLifeOnCharge(int count) const {
  // Recharged lives have no day or wheel step, so page_number carries a word here. The empty item
  // list keeps page_name out.
  return Bonus(GetBonusParameters("meta", {}), "charging_heart", 0, true, "charging_heart", 5,
               {NuvelaEventHelper::GetTransactionData(TransactionType::Source, ResourceType::Life, count)});
}

EventWithTransactions NuvelaResourceEvent::GetSourceLifeOnBuy(int count, int price) const {
  // Bought lives go through the move-efficiency parameters with the record's level, not through
  // Bonus, because coins are paid for them.
  EventParameters p = _helper->GetMoveEfficiencyEventParameters(_data->LevelModel);
  p.Add("page_name", "match");
  p.Add("item_type", "heart");
  p.Add("activity_type", "meta_heart");
  p.Add("activity_name", "powerup_purchase");
  // One purchase, two transactions: the coins that leave and the lives that arrive. Both are
  // needed for the two balances to add up.
  return {std::move(p),
          {NuvelaEventHelper::GetTransactionData(TransactionType::Sink, ResourceType::Coin, price),
           NuvelaEventHelper::GetTransactionData(TransactionType::Source, ResourceType::Life, count)}};
}

EventWithTransactions NuvelaResourceEvent::GetBuyBoosterOrPowerUp(ResourceType type, int count, int price, bool isBooster) const {
  // Uses the same item_type and activity_type words as GetPowerUp. Buying and using are told apart
  // by activity_name, powerup_purchase against powerup, and by the transactions: coins out and
  // items in here, items out there.
  EventParameters p = _helper->GetMoveEfficiencyEventParameters(_data->LevelModel);
  p.Add("page_name", "match");
  p.Add("item_type", isBooster ? "ingame_booster" : "prepaid_powerup");
  p.Add("activity_type", isBooster ? "in_match" : "pre_match");
  p.Add("activity_name", "powerup_purchase");
  if (_helper->IsCatEvent()) p.Add("activity_step", 100);
  return {std::move(p),
          {NuvelaEventHelper::GetTransactionData(TransactionType::Sink, ResourceType::Coin, price),
           NuvelaEventHelper::GetTransactionData(TransactionType::Source, type, count)}};
}

EventParameters NuvelaResourceEvent::GetInventoryFailed(InventoryFailedOrigin failedOrigin, int remainedCostAmount,
                                                        int extraMoveTurn) const {
  // Describes a purchase that failed because something was short. The origin chooses the item
  // type, item name and activity type, and remainedCostAmount is sent as item_cost just as the
  // caller gives it.
  EventParameters p = _helper->GetDefaultParameters();
  p.Add("feature_name", "economy");
  p.Add("item_type", NuvelaEventHelper::GetInventoryFailedItemType(failedOrigin));
  p.Add("item_name", NuvelaEventHelper::GetInventoryFailedItemName(failedOrigin, extraMoveTurn));
  p.Add("activity_type", NuvelaEventHelper::GetInventoryFailedActivityType(failedOrigin));
  p.Add("item_cost", remainedCostAmount);
  // Takes the same origin and turn as item_name above, so the count belongs to the item named in
  // this event.
  p.Add("activity_step", _helper->GetInventoryFailedFrequency(failedOrigin, extraMoveTurn));
  p.Add("activity_name", "inventory_failed");
  return p;
}

}  // namespace tilvane::analytics
