/*
 * Builds the parameter sets attached to analytics events, plus the strings and numbers that go
 * into them. Most sets start from a common base of app, level, currency and user fields, and
 * specific builders then add a feature name and their own details. Level numbers depend on whether
 * a core game is running and which event owns it, so the same call can give different values as
 * game state changes. The later methods turn enum values into reporting names, and the last two
 * read and raise counters of failed inventory use kept in the stored resources data.
 */
#include "analytics/NuvelaEventHelper.h"

#include <stdexcept>

#include "analytics/INuvelaGameQueries.h"
#include "app/config/BuildConfigs.h"
#include "app/services/CoreMetaData.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/LiveEventServerData.h"
#include "storage/LiveOpsData.h"
#include "storage/MedalRaceData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/ResourcesData.h"
#include "storage/SeasonPassData.h"
#include "storage/TasksData.h"
#include "storage/UserData.h"

namespace tilvane::analytics {

using app::CoreLevelContext;
using app::ResourceType;

// Must run before any method that reads player or game state, because those methods dereference
// the injected members without a null check.
void NuvelaEventHelper::Inject(di::Injector& in) { in(_prefs)(_buildConfigs)(_coreMetaData)(_game); }

int NuvelaEventHelper::CurrentLevel() const { return _prefs->CoreGameData->CurrentLevel(); }

// Reads live state at the moment of the call, so build the set when the event happens rather than
// ahead of time. A levelNumber of -1 means the player's current level, see GetPlayerLevel.
EventParameters NuvelaEventHelper::GetDefaultParameters(int levelNumber) const {
  EventParameters p;
  p.Add("package_name", _buildConfigs->packageName);
  p.Add("app_id", _buildConfigs->packageName);
  p.Add("state_level", GetStateLevel());
  p.Add("player_level", GetPlayerLevel(levelNumber));
  p.Add("activity_source", GetCurrentEvents());
  p.Add("currency1_0", _prefs->ResourcesData->Coins());
  p.Add("currency2_0", _prefs->ResourcesData->Stars());
  // With infinite life active, the maximum is reported in place of the current count.
  p.Add("currency5_0", _game->HasInfiniteLife() ? _game->GetMaximumLife() : _game->GetCurrentLives());
  p.Add("cohort_version", _game->GetCohortName());
  // The tens digit marks a foreign build: a market value of 2 is sent as 2 at home and as 12 when
  // isForeign is set. This stays unambiguous only while market values are below 10.
  p.Add("market_id", static_cast<int>(_buildConfigs->market) + (_buildConfigs->isForeign ? 10 : 0));
  // Id and name come from the same place: both from the session user when there is one, otherwise
  // both from the stored user data. The session is fetched once so the two can't mix.
  const auto session = _game->GetSessionUser();
  p.Add("match_id", session ? session->first : _prefs->UserData->UserId());
  p.Add("nakama_username", session ? session->second : _prefs->UserData->Username());
  return p;
}

// The application's own package identifier, as the store knows it.
constexpr const char* ApplicationIdentifier = "com.tilvane.match";

// A smaller base set without currencies or user identity. Package name and market are fixed here
// and not taken from the build configuration, so a change to GetDefaultParameters doesn't carry
// over. Passing -1 selects the current level outside of events.
EventParameters NuvelaEventHelper::GetGeneralParameters() const {
  EventParameters p;
  p.Add("package_name", ApplicationIdentifier);
  p.Add("activity_source", GetCurrentEvents());
  p.Add("state_level", GetStateLevel());
  p.Add("player_level", GetPlayerLevel(-1));
  p.Add("cohort_version", _game->GetCohortName());
  p.Add("market_id", 1);
  return p;
}

// Shared start of the feature-specific builders: a field added to GetDefaultParameters reaches all
// of them through here.
EventParameters NuvelaEventHelper::WithFeature(const char* feature) const {
  EventParameters p = GetDefaultParameters();
  p.Add("feature_name", feature);
  return p;
}

// Describes how the shop was opened: page_type is the trigger, page_name the place, and
// page_source the kind of offer behind it. The last one is derived from the place and, for the
// special icon, from the package being bought.
EventParameters NuvelaEventHelper::GetBusinessEventParameters() const {
  EventParameters p = WithFeature("shop");
  const ShopOpenMethod method = _game->GetShopOpenMethod();
  // Any method other than the two named ones is sent as an empty string, so the key is still
  // present.
  p.Add("page_type", method == ShopOpenMethod::Button ? "button" : method == ShopOpenMethod::OnDemand ? "on_demand" : "");
  p.Add("page_number", _game->IsShopPageExpanded() ? 2 : 1);
  const ShopOpenSource source = _game->GetShopOpenSource();
  const char* pageName = "";
  switch (source) {
    case ShopOpenSource::PreMatch: pageName = "pre_match"; break;
    case ShopOpenSource::InMatch: pageName = "in_match"; break;
    case ShopOpenSource::PostMatch: pageName = "post_match"; break;
    case ShopOpenSource::HeartPopup: pageName = "heart_popup"; break;
    case ShopOpenSource::MetaShopIcon: pageName = "meta_shop_icon"; break;
    case ShopOpenSource::MetaSpecialIcon: pageName = "meta_special_icon"; break;
    case ShopOpenSource::None: break;
  }
  p.Add("page_name", pageName);
  std::string pageSource;
  // A range test on the enum's order: a new source placed between these two enumerators would
  // count as "store" without any change here.
  if (source >= ShopOpenSource::PreMatch && source <= ShopOpenSource::MetaShopIcon) {
    pageSource = "store";
  } else if (source == ShopOpenSource::MetaSpecialIcon) {
    // Only the special icon needs the package. An empty id skips the lookup and becomes None,
    // which ends up as "special_offer" like every type other than the starter and chain offers.
    const std::string id = _game->GetPackageToBuyId();
    const app::PackageType type = id.empty() ? app::PackageType::None : _game->GetPackageTypeWithId(id);
    pageSource = type == app::PackageType::StarterOffer ? "one_time_offer"
                 : type == app::PackageType::ChainOffer ? "liveops"
                                                        : "special_offer";
  }
  p.Add("page_source", pageSource);
  return p;
}

EventParameters NuvelaEventHelper::GetSocialEventParameters() const { return WithFeature("social"); }
EventParameters NuvelaEventHelper::GetMetaEventParameters() const { return WithFeature("meta_progress"); }
EventParameters NuvelaEventHelper::GetStoryEventParameters() const { return WithFeature("story"); }
EventParameters NuvelaEventHelper::GetFlagParameters() const { return WithFeature("flag"); }

// Shares its feature name with GetProgressEventParameters; activity_type is what sets mini-game
// events apart.
EventParameters NuvelaEventHelper::GetMiniGameParameters() const {
  EventParameters p = WithFeature("difficulty_core");
  p.Add("activity_type", "mini-game");
  return p;
}

// A null model is accepted: -1 makes the player level fall back to the current one, and the
// difficulty is reported as "normal".
EventParameters NuvelaEventHelper::GetProgressEventParameters(const board::LevelModel* levelModel) const {
  EventParameters p = GetDefaultParameters(levelModel != nullptr ? levelModel->levelNumber : -1);
  p.Add("feature_name", "difficulty_core");
  p.Add("page_source", GetDifficulty(levelModel));
  return p;
}

// Same fields and null handling as GetProgressEventParameters; only the feature name differs.
EventParameters NuvelaEventHelper::GetMoveEfficiencyEventParameters(const board::LevelModel* levelModel) const {
  EventParameters p = GetDefaultParameters(levelModel != nullptr ? levelModel->levelNumber : -1);
  p.Add("feature_name", "move_efficiency");
  p.Add("page_source", GetDifficulty(levelModel));
  return p;
}

// Takes the schedule from stored server data. The overload below writes the same keys from a
// ready-made timing, so a key added to one belongs in the other as well.
EventParameters NuvelaEventHelper::GetLiveOpsEventParameters(const live_events::LiveEventServerData& s,
                                                              int eventNumber) const {
  EventParameters p = WithFeature("liveops");
  p.Add("liveops_number", eventNumber);
  // The stored times are whole seconds; they fit the schema's 32-bit integers until 2038.
  p.Add("liveops_prestarttime", static_cast<std::int32_t>(s.preStartTime));
  p.Add("liveops_starttime", static_cast<std::int32_t>(s.startTime));
  p.Add("liveops_endtime", static_cast<std::int32_t>(s.endTime));
  p.Add("liveops_deadlinetime", static_cast<std::int32_t>(s.deadline));
  p.Add("liveops_duration", s.duration);
  p.Add("liveops_postactivation", s.postActiveDuration);
  p.Add("liveops_minversion", s.minVersion);
  return p;
}

// The timing values are passed on unconverted, unlike the server times above, which are narrowed
// to 32 bits first.
EventParameters NuvelaEventHelper::GetLiveOpsEventParameters(const NuvelaEventTiming& t, int minVersion,
                                                              int eventNumber) const {
  EventParameters p = WithFeature("liveops");
  p.Add("liveops_number", eventNumber);
  p.Add("liveops_prestarttime", t.preStart);
  p.Add("liveops_starttime", t.start);
  p.Add("liveops_endtime", t.end);
  p.Add("liveops_deadlinetime", t.deadline);
  p.Add("liveops_duration", t.duration);
  p.Add("liveops_postactivation", t.postActiveDuration);
  p.Add("liveops_minversion", minVersion);
  return p;
}

// Adds to the caller's object and returns that same object for chaining; no copy is made. The
// level is sent under both keys as a number, whereas the finish variant sends item_name as text.
EventParameters& NuvelaEventHelper::GetEmitOnStartLiveOpsEvent(EventParameters& parameters) const {
  parameters.Add("item_type", "start");
  parameters.Add("item_lvl", CurrentLevel());
  parameters.Add("item_name", CurrentLevel());
  return parameters;
}

EventParameters& NuvelaEventHelper::GetEmitOnFinishLiveOpsEvent(EventParameters& parameters,
                                                                const std::optional<std::string>& itemName) const {
  parameters.Add("item_type", "finish");
  // Both branches must be strings, hence to_string. Only a missing name falls back to the level; a
  // name that is present but empty is sent as it is.
  parameters.Add("item_name", itemName ? *itemName : std::to_string(CurrentLevel()));
  parameters.Add("item_lvl", CurrentLevel());
  return parameters;
}

// Main, cat event and team-mate help levels get only a page_name built from the caller's texts.
// Other contexts are marked as liveops and named after the event, so medal race number 12 becomes
// "medalrace_12".
void NuvelaEventHelper::AddCoreProgressionEventPageName(const std::string& prefixValue, const std::string& defaultValue,
                                                        EventParameters& dict, CoreLevelContext context) const {
  if (context == CoreLevelContext::Main || context == CoreLevelContext::CatEvent ||
      context == CoreLevelContext::HelpTeamMate) {
    dict.Add("page_name", GetCoreProgressionPageName(prefixValue, defaultValue, context));
    return;
  }
  const auto [name, number] = GetLiveOpsNameAndEventNumber(context);
  dict.Add("page_type", "liveops");
  dict.Add("page_name", name + "_" + std::to_string(number));
}

// Outside the cat event the default is returned and the prefix is ignored. In the cat event the
// level pack is padded to two digits: pack 7 with prefix "a" gives "a_07", with an empty prefix
// "07", and pack 123 stays "123".
std::string NuvelaEventHelper::GetCoreProgressionPageName(const std::string& prefixValue, const std::string& defaultValue,
                                                          CoreLevelContext context) const {
  if (context != CoreLevelContext::CatEvent) return defaultValue;
  std::string pack = std::to_string(_prefs->ProgressionEventsData->CatEventLevelPack());
  // The size check also protects the subtraction: sizes are unsigned, so 2 - size would wrap to a
  // huge count for longer numbers.
  if (pack.size() < 2) pack.insert(0, 2 - pack.size(), '0');
  return prefixValue.empty() ? pack : prefixValue + "_" + pack;
}

// The number is the last event number stored for that event. Contexts without an entry here yield
// an empty name and 0.
std::pair<std::string, int> NuvelaEventHelper::GetLiveOpsNameAndEventNumber(CoreLevelContext context) const {
  switch (context) {
    case CoreLevelContext::CatEvent:
      return {"cat_", _prefs->ProgressionEventsData->CatLiveEventClientData().lastEventNumber};
    case CoreLevelContext::NL: return {"neighborhoodleague", _prefs->NLData->LiveEventData().lastEventNumber};
    case CoreLevelContext::MedalRace:
      return {"medalrace", _prefs->MedalRaceData->LiveEventClientData().lastEventNumber};
    default: return {"", 0};
  }
}

// Needs both an active event and a current level that belongs to it; an active cat event alone
// doesn't change the levels reported for ordinary play.
bool NuvelaEventHelper::IsCatEvent() const {
  return _prefs->ProgressionEventsData->CatLiveEventClientData().isActive &&
         _coreMetaData->CoreLevelContext == CoreLevelContext::CatEvent;
}

bool NuvelaEventHelper::IsNLEvent() const {
  // The game may have no answer; that counts as inactive.
  const std::optional<bool> active = _game->IsNLEventActive();
  return active.value_or(false) && _coreMetaData->CoreLevelContext == CoreLevelContext::NL;
}

// In an event level this is that event's level; everywhere else it is the task after the last
// finished one, so 4 done tasks give 5. The two event checks can't both hold, since each requires
// a different level context.
int NuvelaEventHelper::GetStateLevel() const {
  if (_game->IsInCoreGame()) {
    if (IsCatEvent()) return CurrentLevel();
    if (IsNLEvent()) return _prefs->NLData->CurrentLevelNumber();
  }
  return _prefs->TasksData->LastDoneTaskNumber() + 1;
}

// During an event level the argument is ignored. Otherwise -1 stands for the current level, and
// any other value, 0 included, is returned unchanged.
int NuvelaEventHelper::GetPlayerLevel(int levelNumber) const {
  if (_game->IsInCoreGame()) {
    // The offset keeps cat steps apart from ordinary level numbers: step 3 is reported as 10003.
    if (IsCatEvent()) return _prefs->ProgressionEventsData->CatEventStep() + 10000;
    if (IsNLEvent()) return _prefs->NLData->LevelsPlayedByUserCount() + 1;
  }
  return levelNumber == -1 ? CurrentLevel() : levelNumber;
}

// One character per event, '1' for active, so the position carries the meaning. With only the
// season pass and cat events active the result is "0100010000". Inserting or reordering a line
// would shift the meaning of the positions after it; a new event can only go at the end.
std::string NuvelaEventHelper::GetCurrentEvents() const {
  const auto bit = [](bool on) { return on ? '1' : '0'; };
  std::string text;
  text += bit(_game->IsNLEventActive().value_or(false));
  text += bit(_prefs->SeasonPassData->LiveEventClientData().isActive);
  text += bit(_prefs->LiveOpsData->ChainOfferLiveEventClientData().isActive);
  text += bit(_prefs->MonetizationEventsData->LuckyBetLiveEventClientData().isActive);
  text += bit(_prefs->ProgressionEventsData->ParrotLiveEventClientData().isActive);
  text += bit(_prefs->ProgressionEventsData->CatLiveEventClientData().isActive);
  text += bit(_prefs->LiveOpsData->ProgressiveDiscountLiveEventClientData().isActive);
  text += bit(_prefs->ProgressionEventsData->RocketCannonLiveEventClientData().isActive);
  text += bit(_prefs->LiveOpsData->MissionLiveEventClientData().isActive);
  text += bit(_prefs->MonetizationEventsData->InstallmentOfferLiveEventClientData().isActive);
  return text;
}

// Null and any difficulty without its own case are reported as "normal".
std::string NuvelaEventHelper::GetDifficulty(const board::LevelModel* levelModel) {
  if (levelModel == nullptr) return "normal";
  switch (levelModel->difficulty) {
    case board::LevelDifficulty::Hard: return "hard";
    case board::LevelDifficulty::SuperHard: return "super_hard";
    default: return "normal";
  }
}

// The combined case has to be tested first, otherwise a transaction that is both would be returned
// as 1. With neither flag set the result is -1.
int NuvelaEventHelper::GetTransactionsId(bool isSource, bool isSink) {
  if (isSource && isSink) return 10;
  if (isSink) return 1;
  if (isSource) return 0;
  return -1;
}

// Two ranges that rely on the order of ResourceType; anything declared between them is excluded.
// GetResourceItemName throws for types it has no case for, so a type added inside a range needs a
// name there too.
bool NuvelaEventHelper::IsBoosterOrPowerUp(ResourceType type) {
  return (type >= ResourceType::BombBlasterPowerUp && type <= ResourceType::LineBlastBooster) ||
         (type >= ResourceType::InfiniteBombBlaster && type <= ResourceType::ExtraMoveBooster);
}

// The reported names don't always match the enumerators, for instance double rocket is sent as
// "double_plane", so they can't be derived from the enum.
std::string NuvelaEventHelper::GetResourceItemName(ResourceType type) {
  switch (type) {
    case ResourceType::BombBlasterPowerUp: return "rocket_bomb";
    case ResourceType::RainbowPowerUp: return "rainbow";
    case ResourceType::DoubleRocketPowerUp: return "double_plane";
    case ResourceType::HammerBooster: return "hammer";
    case ResourceType::HandBooster: return "glove";
    case ResourceType::LineBlastBooster: return "shammer";
    case ResourceType::InfiniteBombBlaster: return "infinite_rocket_bomb";
    case ResourceType::InfiniteRainbow: return "infinite_rainbow";
    case ResourceType::InfiniteDoubleRocket: return "infinite_double_plane";
    case ResourceType::ExtraMoveBooster: return "extra_move";
    default:
      // The numeric value goes into the message because an unexpected type has no name to print.
      throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)) + " is not a booster or power-up");
  }
}

std::string NuvelaEventHelper::GetAdScenarioName(storage::AdZone zone) const { return _game->GetAdScenarioName(zone); }
int NuvelaEventHelper::GetAdScenarioNumber(storage::AdZone zone) const { return _game->GetAdScenarioNumber(zone); }

// Several zones share a reward name, so the zone can't be recovered from the result. Zones without
// a case give an empty string.
std::string NuvelaEventHelper::GetAdRewardTypeName(storage::AdZone zone) {
  using storage::AdZone;
  switch (zone) {
    case AdZone::FreeLife: return "heart";
    case AdZone::FreeRainbow: return "rainbow";
    case AdZone::FreeGem: return "coin";
    case AdZone::ExtraMove: return "move";
    case AdZone::PreLevelExtraMove: return "move";
    case AdZone::ExtraGem: return "coin";
    case AdZone::LuckyWheel: return "lucky_chance";
    case AdZone::TaskListRewarded: return "coin";
    case AdZone::TaskListNativeBanner: return "native";
    default: return "";
  }
}

// Names the currency: tasks take stars, while the origins from Rainbow to Heart take coins. The
// range depends on the enum's order, and GetInventoryFailedActivityType uses the same one, so the
// two should change together.
std::string NuvelaEventHelper::GetInventoryFailedItemType(InventoryFailedOrigin origin) {
  if (origin == InventoryFailedOrigin::Task) return "star";
  if (origin >= InventoryFailedOrigin::Rainbow && origin <= InventoryFailedOrigin::Heart) return "coin";
  return "none";
}

std::string NuvelaEventHelper::GetInventoryFailedItemName(InventoryFailedOrigin origin, int extraMoveTurn) {
  switch (origin) {
    case InventoryFailedOrigin::Rainbow: return "rainbow";
    case InventoryFailedOrigin::BombBlaster: return "rocket_bomb";
    case InventoryFailedOrigin::DoubleRocket: return "double_plane";
    case InventoryFailedOrigin::Hammer: return "hammer";
    case InventoryFailedOrigin::SledgeHammer: return "shammer";
    case InventoryFailedOrigin::Glove: return "glove";
    // Only extra moves use the turn, which becomes part of the name: turn 3 gives "extra_move3".
    // Other origins ignore it.
    case InventoryFailedOrigin::ExtraMove: return "extra_move" + std::to_string(extraMoveTurn);
    case InventoryFailedOrigin::Heart: return "heart";
    case InventoryFailedOrigin::Task: return "tasks";
    default: return "none";
  }
}

// Splits the same origins as GetInventoryFailedItemType into "meta" for tasks and "core" for the
// in-level items and hearts.
std::string NuvelaEventHelper::GetInventoryFailedActivityType(InventoryFailedOrigin origin) {
  if (origin == InventoryFailedOrigin::Task) return "meta";
  if (origin >= InventoryFailedOrigin::Rainbow && origin <= InventoryFailedOrigin::Heart) return "core";
  return "none";
}

// Reads the counter without changing it; raising it is a separate call to
// IncreaseInventoryFailedFrequency. Whether a reported number includes the present failure
// therefore depends on which the caller does first. Extra moves have a separate count per turn,
// and an origin without a case gives 0.
int NuvelaEventHelper::GetInventoryFailedFrequency(InventoryFailedOrigin origin, int extraMoveTurn) const {
  const storage::ResourcesData& r = *_prefs->ResourcesData;
  switch (origin) {
    case InventoryFailedOrigin::Rainbow: return r.RainbowPowerUpInventoryFailedFrequency();
    case InventoryFailedOrigin::BombBlaster: return r.BombBlasterPowerUpInventoryFailedFrequency();
    case InventoryFailedOrigin::DoubleRocket: return r.DoubleRocketPowerUpInventoryFailedFrequency();
    case InventoryFailedOrigin::Hammer: return r.HammerBoosterInventoryFailedFrequency();
    case InventoryFailedOrigin::SledgeHammer: return r.SledgeHammerBoosterInventoryFailedFrequency();
    case InventoryFailedOrigin::Glove: return r.GloveBoosterInventoryFailedFrequency();
    case InventoryFailedOrigin::ExtraMove: return r.GetExtraMoveTurnToInventoryFailedFrequency(extraMoveTurn);
    case InventoryFailedOrigin::Heart: return r.HeartInventoryFailedFrequency();
    case InventoryFailedOrigin::Task: return r.TaskInventoryFailedFrequency();
    default: return 0;
  }
}

// Although const, this changes stored data: the constness covers the helper's own members, not the
// object behind _prefs. Each case must raise the same counter that GetInventoryFailedFrequency
// reads for that origin. An origin without a case changes nothing.
void NuvelaEventHelper::IncreaseInventoryFailedFrequency(InventoryFailedOrigin origin, int extraMoveTurn) const {
  storage::ResourcesData& r = *_prefs->ResourcesData;
  switch (origin) {
    case InventoryFailedOrigin::Rainbow: r.SetRainbowPowerUpInventoryFailedFrequency(r.RainbowPowerUpInventoryFailedFrequency() + 1); break;
    case InventoryFailedOrigin::BombBlaster: r.SetBombBlasterPowerUpInventoryFailedFrequency(r.BombBlasterPowerUpInventoryFailedFrequency() + 1); break;
    case InventoryFailedOrigin::DoubleRocket: r.SetDoubleRocketPowerUpInventoryFailedFrequency(r.DoubleRocketPowerUpInventoryFailedFrequency() + 1); break;
    case InventoryFailedOrigin::Hammer: r.SetHammerBoosterInventoryFailedFrequency(r.HammerBoosterInventoryFailedFrequency() + 1); break;
    case InventoryFailedOrigin::SledgeHammer: r.SetSledgeHammerBoosterInventoryFailedFrequency(r.SledgeHammerBoosterInventoryFailedFrequency() + 1); break;
    case InventoryFailedOrigin::Glove: r.SetGloveBoosterInventoryFailedFrequency(r.GloveBoosterInventoryFailedFrequency() + 1); break;
    case InventoryFailedOrigin::ExtraMove: r.IncrementExtraMoveTurnToInventoryFailedFrequency(extraMoveTurn); break;
    case InventoryFailedOrigin::Heart: r.SetHeartInventoryFailedFrequency(r.HeartInventoryFailedFrequency() + 1); break;
    case InventoryFailedOrigin::Task: r.SetTaskInventoryFailedFrequency(r.TaskInventoryFailedFrequency() + 1); break;
    default: break;
  }
}

}  // namespace tilvane::analytics
