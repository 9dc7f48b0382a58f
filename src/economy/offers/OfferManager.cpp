/*
 * Decides which personal offers run and keeps their life cycle in the stored offer data. A check
 * first closes offers whose time is up, then lets each idle type take a remote offer or, failing
 * that, a local one; it starts when the game enters the map and when a remote document has been
 * read. Whether an offer runs is not a stored flag but follows from its active record and its
 * timing entry. Stored maps are copied, changed and set back, so a change without its setter is
 * lost. Changes of the active list are announced through NotifyIfChanged, which Tick also calls to
 * notice offers that run out between checks.
 */
#include "economy/offers/OfferManager.h"

#include <algorithm>
#include <utility>

#include "app/config/BuildConfigs.h"
#include "app/config/ConfigLoadError.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IGameStateManager.h"
#include "app/services/LogHelper.h"
#include "app/services/ServerTimeManager.h"
#include "economy/offers/GeneralOfferProvider.h"
#include "economy/offers/OfferProvider.h"
#include "economy/offers/OfferTime.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "platform/core/Time.h"
#include "analytics/NotificationManager.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonUtility.h"
#include "server/ServerStorageManager.h"
#include "storage/OfferData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {
namespace {

using OT = app::OfferType;
using SType = storage::OfferType;

// The number is carried over unchanged, so both enums must give a type the same value; otherwise
// its records would be filed under another type.
SType Stored(OT type) { return static_cast<SType>(static_cast<int>(type)); }

// The order matters: Show opens the earliest running type within its remote or local share, and
// OnPurchase credits the earliest running offer that holds the package. GetActiveOfferTypes
// repeats this list, so a new type belongs in both.
constexpr OT kTypes[] = {OT::Starter, OT::Special, OT::Double, OT::ExtraMove,
                                OT::DecorativeDoubleOffer};

template <class Record>
std::string ToStoredJson(const Record& record) {
  return json::Dump(json::FieldWriter<>().WriteRoot(record));
}

// A record kept in the offer data; an empty or damaged one reads as none.
template <class Record>
std::optional<Record> FromStoredJson(const std::string& text) {
  // Empty text and a root that is not an object give none without a log entry; text that fails to
  // read is logged as well.
  if (text.empty()) return std::nullopt;
  try {
    json::FieldReader<app::ConfigLoadError> reader("OfferData");
    const json::Json root = reader.Parse(text);
    if (!root.is_object()) return std::nullopt;
    Record record;
    reader.ReadRoot(root, record);
    return record;
  } catch (const app::ConfigLoadError& e) {
    app::LogHelper::WriteError(std::string("[OfferManager]: a stored offer does not read: ") + e.what());
    return std::nullopt;
  }
}

template <class Rows>
auto CohortRowOf(const Rows& rows) -> decltype(&rows.front()) {
  // The first row marked for the default cohort wins, then simply the first row; null means there
  // are no rows. The player's own cohort plays no part here. The pointer leads into `rows` and is
  // valid only as long as they are.
  for (const auto& row : rows)
    if (row.cohort.useInDefaultCohort) return &row;
  return rows.empty() ? nullptr : &rows.front();
}

const app::RemoteOffersOfATypeConfig* RemoteOfType(const app::RemoteOffersConfig& config, OT type) {
  const app::RemoteOffersOfATypeConfig* found = nullptr;
  // The result points into the given configuration, so a pointer taken from `_remote` must not be
  // kept past the next ApplyRemoteDocument.
  config.VisitOfferConfigsPerType([&](const app::RemoteOffersOfATypeConfig& c, OT t) {
    if (t == type) found = &c;
  });
  return found;
}

}  // namespace

// The flag is shared with the storage callback, which may run after this object is gone. The
// callback holds its own reference and tests the flag before it touches `this`.
OfferManager::OfferManager() : _alive(std::make_shared<bool>(true)) {}
OfferManager::~OfferManager() {
  *_alive = false;
  Dispose();
}

void OfferManager::Inject(di::Injector& in) {
  in(_providers)
      .Optional(_offersConfig)
      .Optional(_prefs)
      .Optional(_shopManager)
      .Optional(_shopData)
      .Optional(_coreMetaData)
      .Optional(_serverTime)
      .Optional(_serverStorage)
      .Optional(_buildConfigs)
      .Optional(_gameStateManager)
      .Optional(_notificationManager);
}

void OfferManager::Initialize() {
  if (_shopData && !_purchaseSubscription)
    _purchaseSubscription =
        _shopData->OnPostRewardGivePurchase.Add([this](const app::ShopPackage& package, bool) { OnPurchase(package); });
  // The starting list is taken without an announcement, so offers still running from an earlier
  // session do not count as a change.
  _lastActive = GetActiveOfferTypes();
  if (_gameStateManager)
    _stateSubscription = _gameStateManager->CurrentState().SubscribeToChanges([this](const app::GameState& state) {
      if (state == app::GameState::Map) Check();
    });
  // The document is requested only when both its key and its collection are configured. Until the
  // reply is applied, checks work with local offers alone.
  if (_serverStorage && _offersConfig && !_offersConfig->collection.empty() && !_offersConfig->key.empty()) {
    _serverStorage->ReadPublicData(_offersConfig->key, _offersConfig->collection,
                                   [this, alive = _alive](storage::StorageItem item) {
                                     if (!*alive || item.JsonValue.empty()) return;
                                     // A document that does not read starts no check, since
                                     // nothing has changed for it to act on.
                                     if (ApplyRemoteDocument(item.JsonValue)) Check();
                                   });
  }
}

void OfferManager::Dispose() {
  _stateSubscription.Dispose();
  if (_shopData && _purchaseSubscription) _shopData->OnPostRewardGivePurchase.Remove(_purchaseSubscription);
  // Zeroed so that a second Dispose, such as the destructor's, removes nothing, and a later
  // Initialize can subscribe again.
  _purchaseSubscription = 0;
}

void OfferManager::Tick() {
  const double now = core::Time::UnscaledTime();
  // At most one comparison a second: after one at 10.0 the next comes at 11.0 or later. A negative
  // last time lets the tick through at once.
  if (_lastTimeCheck >= 0.0 && now - _lastTimeCheck < 1.0) return;
  _lastTimeCheck = now;
  // Only compares the active list. An offer that runs out drops from the list here, while its
  // record stays until the next check closes it. During a check this is skipped, because Check
  // announces the outcome itself.
  if (!_checking) NotifyIfChanged();
}

std::int64_t OfferManager::Now() const { return OfferNowUnixSeconds(_serverTime); }
bool OfferManager::ShopOff() const { return _shopManager != nullptr && _shopManager->IsShopDeactivated(); }

GeneralOfferProvider* OfferManager::ProviderOf(OT type) const {
  // Null covers both a type without a provider and a provider that is not a GeneralOfferProvider.
  for (OfferProvider* provider : _providers)
    if (provider->GetOfferType() == type) return dynamic_cast<GeneralOfferProvider*>(provider);
  return nullptr;
}

bool OfferManager::ApplyRemoteDocument(const std::string& jsonText) {
  const std::string source = _offersConfig ? _offersConfig->collection + "/" + _offersConfig->key : "offering/remote_offers";
  try {
    json::FieldReader<app::ConfigLoadError> reader(source);
    const json::Json root = reader.Parse(jsonText);
    if (!root.is_object()) reader.Fail("not a JSON object");
    // Read into a local object and moved over only when complete, so a document that fails halfway
    // leaves the previous offers untouched.
    app::RemoteOffersConfig config;
    reader.ReadRoot(root, config);
    _remote = std::move(config);
    return true;
  } catch (const app::ConfigLoadError& e) {
    app::LogHelper::WriteError(std::string("[OfferManager]: the remote offers do not read, keeping the ones before. ") +
                               e.what());
    return false;
  }
}

void OfferManager::Check() {
  // A call that arrives during a check, for instance from a listener of OnActiveOffersChange, only
  // asks for another round. The running loop then repeats instead of nesting, so two checks never
  // edit the stored maps at once.
  if (_checking) {
    _checkAgain = true;
    return;
  }
  _checking = true;
  do {
    // Cleared before the round starts, so a request made during the round is still seen by the
    // loop's condition.
    _checkAgain = false;
    // A failed check is logged and the code goes on to NotifyIfChanged, so what it closed or
    // started before failing is still announced.
    try {
      CheckOnce();
    } catch (const std::exception& e) {
      app::LogHelper::WriteError(std::string("[OfferManager]: the offer check failed: ") + e.what());
    }
    NotifyIfChanged();
  } while (_checkAgain);
  _checking = false;
}

void OfferManager::CheckOnce() {
  if (_prefs == nullptr || _prefs->OfferData == nullptr) return;
  const std::int64_t now = Now();
  // Closing comes before choosing: an offer that ran out first adds its refusal and resets its
  // conditions, and the providers then choose from the updated data. The same `now` serves the
  // whole round, so an offer cannot be running for one step and over for the next.
  CloseEndedOffers(now);
  for (OfferProvider* provider : _providers) {
    auto* general = dynamic_cast<GeneralOfferProvider*>(provider);
    // A type holds one offer at a time, so a running one bars both remote and local candidates.
    if (general == nullptr || IsRunning(general->GetOfferType(), now)) continue;
    if (!TryActivateRemote(*general, now)) TryActivateLocal(*general, now);
  }
}

bool OfferManager::IsRunning(OT type, std::int64_t now) const {
  if (_prefs == nullptr || _prefs->OfferData == nullptr) return false;
  const storage::OfferData& data = *_prefs->OfferData;
  const SType key = Stored(type);
  if (!data.LocalActiveOffers().contains(key) && !data.RemoteActiveOffers().contains(key)) return false;
  const auto timing = data.ActiveOffersTiming();
  const auto it = timing.find(key);
  // The end itself is no longer running: activated at 1000 for 2 hours, an offer runs through 8199
  // and is over at 8200. A record without a timing entry counts as ended. The widening comes
  // before the multiplication, so the seconds are computed in 64 bits.
  return it != timing.end() && now < it->second.activationTime + std::int64_t(it->second.duration) * 3600;
}

void OfferManager::CloseEndedOffers(std::int64_t now) {
  storage::OfferData& data = *_prefs->OfferData;
  for (OT type : kTypes) {
    const SType key = Stored(type);
    const auto remote = data.RemoteActiveOffers();
    const bool isRemote = remote.contains(key);
    if (!isRemote && !data.LocalActiveOffers().contains(key)) continue;
    if (!IsRunning(type, now)) {
      // Running out unbought counts as a refusal, hence not quiet.
      Deactivate(type, now, false);
      continue;
    }
    // A newer document may end a running remote offer by its number.
    if (isRemote && _remote) {
      const app::RemoteOffersOfATypeConfig* ofType = RemoteOfType(*_remote, type);
      const app::RemoteOfferProperties* properties = ofType ? CohortRowOf(ofType->properties) : nullptr;
      // With a limit of 7, a running offer numbered 7 or lower ends and number 8 goes on. Local
      // offers carry no number and are not affected.
      if (properties && remote.at(key).number <= properties->forceDeactivateMaxNumber) Deactivate(type, now, true);
    }
  }
}

// `quiet`: the end is no refusal (bought, or ended by the document).
void OfferManager::Deactivate(OT type, std::int64_t now, bool quiet) {
  // The caller must have made sure that the offer data exists.
  storage::OfferData& data = *_prefs->OfferData;
  const SType key = Stored(type);
  auto local = data.LocalActiveOffers();
  auto remote = data.RemoteActiveOffers();
  auto timing = data.ActiveOffersTiming();
  // The number is remembered when a remote offer ends. TryActivateRemote compares against it, and
  // without it the next check would start the same offer again.
  if (auto it = remote.find(key); it != remote.end()) {
    auto last = data.LastActivatedRemoteOffers();
    last[key] = {it->second.number, now};
    data.SetLastActivatedRemoteOffers(last);
    remote.erase(it);
    data.SetRemoteActiveOffers(remote);
  }
  if (local.erase(key) > 0) data.SetLocalActiveOffers(local);
  if (timing.erase(key) > 0) data.SetActiveOffersTiming(timing);

  const app::LocalOfferProperties* properties = GetLocalOfferProperties(type);
  // Without properties the offer is still closed; only the refusal counts and condition resets are
  // left out.
  if (properties == nullptr) return;
  if (!quiet) {
    auto decrements = data.SegmentDecrementations();
    // Refusals add up until a purchase: at 0.5 each, three of them take 1.5 off the player's
    // segment value, which steers later choices towards lower package ranges.
    decrements[key] += properties->segmentDecrementOnRefuse;
    data.SetSegmentDecrementations(decrements);
    auto selections = data.OfferViewSelections();
    storage::OfferViewSelectionData& selection = selections[key];
    ++selection.lastRefusesCount;
    // With a limit of 3 and two layouts, the third refusal sets the count back to 0 and moves the
    // index from 0 to 1; three more bring it back to 0. A limit of 0 turns switching off. With
    // fewer than two layouts the count restarts but the index stays.
    if (properties->numberOfRefusesToSwitchPrefab > 0 && selection.lastRefusesCount >= properties->numberOfRefusesToSwitchPrefab) {
      selection.lastRefusesCount = 0;
      if (properties->popupPrefabs.size() >= 2)
        selection.prefabIndex = (selection.prefabIndex + 1) % static_cast<int>(properties->popupPrefabs.size());
    }
    data.SetOfferViewSelections(selections);
  }
  // These histories are cleared at once, so the very next check already tests its conditions
  // against fresh ones.
  for (OT reset : properties->conditionResetOnOfferDeactivation) data.ResetOfferConditionData(Stored(reset));
  if (!properties->conditionResetOnNextActivation.empty()) {
    auto pending = data.LastActivatedOffersConditionResetsOnNextActivation();
    auto& list = pending[key];
    // Replaces the list left by an earlier end instead of adding to it. The types are stored now,
    // so the reset on the next activation follows the configuration as it was when this offer
    // ended.
    list.clear();
    for (OT reset : properties->conditionResetOnNextActivation) list.push_back(Stored(reset));
    data.SetLastActivatedOffersConditionResetsOnNextActivation(pending);
  }
}

void OfferManager::OnActivated(OT type) {
  storage::OfferData& data = *_prefs->OfferData;
  auto pending = data.LastActivatedOffersConditionResetsOnNextActivation();
  // Runs after the new offer has been chosen, so the old history still counted for this choice and
  // stops counting for later ones. The entry is erased to make the reset happen once per ended
  // offer.
  if (auto it = pending.find(Stored(type)); it != pending.end()) {
    for (SType reset : it->second) data.ResetOfferConditionData(reset);
    pending.erase(it);
    data.SetLastActivatedOffersConditionResetsOnNextActivation(pending);
  }
  if (_coreMetaData) _coreMetaData->OfferPopupSessionLimitLifts.insert(Stored(type));
}

bool OfferManager::TryActivateRemote(GeneralOfferProvider& provider, std::int64_t now) {
  // All tests come before the first write, so a refusal leaves the stored data untouched and the
  // caller can go on to a local offer.
  if (!_remote) return false;
  const OT type = provider.GetOfferType();
  const app::RemoteOffersOfATypeConfig* ofType = RemoteOfType(*_remote, type);
  if (ofType == nullptr) return false;
  std::optional<GeneralOfferProvider::RemoteChoice> choice = provider.FindRemoteOffer(*ofType);
  if (!choice) return false;
  const app::RemoteOfferProperties& p = choice->properties;
  if (!p.preconditions.IsInTimeWindow(now)) return false;
  // Without build information the version counts as 0, and an offer asking for any version above
  // that is refused.
  if (p.preconditions.minVersion > (_buildConfigs ? _buildConfigs->versionCode : 0)) return false;
  // The same limit by which CloseEndedOffers ends running offers; without this test an offer could
  // start only to be closed by the next check.
  if (p.number <= p.forceDeactivateMaxNumber) return false;
  storage::OfferData& data = *_prefs->OfferData;
  const SType key = Stored(type);
  const auto last = data.LastActivatedRemoteOffers();
  // Only the number that ended last is barred, and only on an exact match: after 5 has ended, 5 is
  // refused while 6 may start.
  if (auto it = last.find(key); it != last.end() && it->second.number == p.number) return false;
  const std::optional<int> hours = p.preconditions.GetActiveHours(now);
  if (!hours) return false;

  // An index the local layouts do not have falls back to the selected layout.
  int forced = -1;
  // -1 stands for no forced layout, and GetPrefabIndex then uses the player's own selection.
  const app::LocalOfferProperties* local = provider.GetLocalOfferProperties();
  if (p.forceSpecificPrefab && local && p.forceSpecificPrefabIndex >= 0 &&
      p.forceSpecificPrefabIndex < static_cast<int>(local->popupPrefabs.size()))
    forced = p.forceSpecificPrefabIndex;
  auto remote = data.RemoteActiveOffers();
  storage::RemoteActiveOfferData active;
  // The offer is stored as a full copy in JSON, so a running offer keeps its packages and titles
  // when a newer document arrives.
  active.offer.json = ToStoredJson(choice->offer);
  active.number = p.number;
  active.forcedPrefabIndex = forced;
  remote[key] = std::move(active);
  data.SetRemoteActiveOffers(remote);
  auto timing = data.ActiveOffersTiming();
  timing[key] = {now, *hours};
  data.SetActiveOffersTiming(timing);
  OnActivated(type);
  return true;
}

bool OfferManager::TryActivateLocal(GeneralOfferProvider& provider, std::int64_t now) {
  const OT type = provider.GetOfferType();
  const app::LocalOfferProperties* properties = provider.GetLocalOfferProperties();
  if (properties == nullptr) return false;
  const auto lastActivated = _prefs->OfferData->LastActivatedLocalOffers();
  // The rest time counts from the last activation, not from its end. With a rest of 48 hours and a
  // duration of 24, the type pauses for 24 hours after the offer runs out. A type never activated
  // has no entry and passes.
  if (auto it = lastActivated.find(Stored(type));
      it != lastActivated.end() && now - it->second < std::int64_t(properties->preconditions.restTime) * 3600)
    return false;
  // The conditions are evaluated after the cheaper rest test; no offer means no group is eligible
  // or no package range fits.
  std::optional<app::LocalOfferConfig> offer = provider.FindLocalOffer();
  if (!offer) return false;
  ActivateLocal(type, *offer, properties->preconditions.duration, now);
  return true;
}

void OfferManager::ActivateLocal(OT type, const app::LocalOfferConfig& offer, int hours, std::int64_t now) {
  storage::OfferData& data = *_prefs->OfferData;
  const SType key = Stored(type);
  auto local = data.LocalActiveOffers();
  local[key].json = ToStoredJson(offer);
  data.SetLocalActiveOffers(local);
  auto lastActivated = data.LastActivatedLocalOffers();
  // The rest time starts here for the developer paths too, since they activate through this
  // method.
  lastActivated[key] = now;
  data.SetLastActivatedLocalOffers(lastActivated);
  auto timing = data.ActiveOffersTiming();
  timing[key] = {now, hours};
  data.SetActiveOffersTiming(timing);
  OnActivated(type);
}

bool OfferManager::DebugActivateOffer(OT type) {
  GeneralOfferProvider* provider = ProviderOf(type);
  if (provider == nullptr || _prefs == nullptr || _prefs->OfferData == nullptr) return false;
  const app::LocalOffersOfATypeConfig* config = provider->GetLocalOffersConfig();
  const app::LocalOfferProperties* properties = provider->GetLocalOfferProperties();
  if (config == nullptr || properties == nullptr || config->offerGroups.empty() || config->offerGroups.front().offers.empty())
    return false;
  // Skips conditions, rest time and segment, and takes the first offer of the first group. At
  // least one hour is given, because a duration of 0 would be over the moment it starts.
  ActivateLocal(type, config->offerGroups.front().offers.front(), std::max(1, properties->preconditions.duration), Now());
  NotifyIfChanged();
  return true;
}

void OfferManager::SetActiveOffers(const std::set<OT>& types) {
  if (_prefs == nullptr || _prefs->OfferData == nullptr) return;
  const std::int64_t now = Now();
  for (OT type : kTypes) {
    const bool running = IsRunning(type, now);
    // Quiet, so switching an offer off by hand adds no refusal.
    if (running && !types.contains(type)) Deactivate(type, now, true);
  }
  for (OT type : types)
    if (!IsRunning(type, now)) {
      GeneralOfferProvider* provider = ProviderOf(type);
      const app::LocalOffersOfATypeConfig* config = provider ? provider->GetLocalOffersConfig() : nullptr;
      const app::LocalOfferProperties* properties = provider ? provider->GetLocalOfferProperties() : nullptr;
      // Stays default-constructed when the configuration has no offer for the type, so the type
      // can be made active even then. The duration falls back to 24 hours without properties.
      app::LocalOfferConfig offer;
      if (config && !config->offerGroups.empty() && !config->offerGroups.front().offers.empty())
        offer = config->offerGroups.front().offers.front();
      ActivateLocal(type, offer, properties ? std::max(1, properties->preconditions.duration) : 24, now);
    }
  NotifyIfChanged();
}

void OfferManager::SetPrefabIndex(OT type, int index) {
  if (_prefs == nullptr || _prefs->OfferData == nullptr) return;
  auto selections = _prefs->OfferData->OfferViewSelections();
  selections[Stored(type)].prefabIndex = index;
  _prefs->OfferData->SetOfferViewSelections(selections);
}

void OfferManager::NotifyIfChanged() {
  const std::vector<OT> active = GetActiveOfferTypes();
  if (active == _lastActive) return;
  // Updated before listeners are called, so a listener that leads back here finds no difference
  // and the same change is not announced twice.
  _lastActive = active;
  if (_notificationManager != nullptr) _notificationManager->ScheduleNotificationsNow();
  OnActiveOffersChange.Invoke();
}

// A deactivated shop hides the offers without ending them. Their time runs on, and if the shop
// returns before the deadline they show again with what is left.
bool OfferManager::IsOfferActive(OT type) const { return !ShopOff() && IsRunning(type, Now()); }

std::vector<OT> OfferManager::GetActiveOfferTypes() const {
  std::vector<OT> active;
  if (ShopOff()) return active;
  const std::int64_t now = Now();
  // A fixed order keeps the list comparable: NotifyIfChanged compares element by element, and the
  // same offers in another order would look like a change.
  for (OT type : {OT::Starter, OT::Special, OT::Double, OT::ExtraMove,
                         OT::DecorativeDoubleOffer})
    if (IsRunning(type, now)) active.push_back(type);
  return active;
}

const app::LocalOfferProperties* OfferManager::GetLocalOfferProperties(OT type) const {
  if (GeneralOfferProvider* provider = ProviderOf(type)) return provider->GetLocalOfferProperties();
  // Without providers (a tool's container), the configuration's default row.
  if (_offersConfig == nullptr) return nullptr;
  const app::LocalOfferProperties* found = nullptr;
  _offersConfig->VisitOfferConfigsPerType([&](const app::LocalOffersOfATypeConfig& config, OT t) {
    if (t == type) found = CohortRowOf(config.properties);
  });
  return found;
}

int OfferManager::GetPrefabIndex(OT type) const {
  if (_prefs == nullptr || _prefs->OfferData == nullptr) return 0;
  const SType key = Stored(type);
  const auto remote = _prefs->OfferData->RemoteActiveOffers();
  // A layout forced by the running remote offer goes before the player's selection, which stays
  // stored and applies again once that offer has ended.
  if (auto it = remote.find(key); it != remote.end() && it->second.forcedPrefabIndex >= 0) return it->second.forcedPrefabIndex;
  const auto selections = _prefs->OfferData->OfferViewSelections();
  if (auto it = selections.find(key); it != selections.end()) return it->second.prefabIndex;
  return 0;
}

std::optional<app::DateTime> OfferManager::GetActiveOfferDeadline(OT type) const {
  if (!IsOfferActive(type)) return std::nullopt;
  // An active offer guarantees both the offer data and the timing entry, so the lookup cannot
  // throw here.
  const auto timing = _prefs->OfferData->ActiveOffersTiming().at(Stored(type));
  return app::DateTime::FromUnixSeconds(double(timing.activationTime + std::int64_t(timing.duration) * 3600));
}

std::optional<app::CommonOfferConfig> OfferManager::ActiveCommonConfig(OT type) const {
  // Callers test first that the offer runs; the offer data is used here without a null test. A
  // remote record goes first, and one that does not read falls through to the local record.
  const SType key = Stored(type);
  const auto remote = _prefs->OfferData->RemoteActiveOffers();
  if (auto it = remote.find(key); it != remote.end())
    if (auto offer = FromStoredJson<app::RemoteOfferConfig>(it->second.offer.json)) return offer->commonConfig;
  const auto local = _prefs->OfferData->LocalActiveOffers();
  if (auto it = local.find(key); it != local.end())
    if (auto offer = FromStoredJson<app::LocalOfferConfig>(it->second.json)) return offer->commonConfig;
  return std::nullopt;
}

std::vector<app::ShopPackage> OfferManager::GetActiveOfferShopPackages(OT type) const {
  std::vector<app::ShopPackage> packages;
  if (!IsOfferActive(type) || _shopManager == nullptr) return packages;
  const std::optional<app::CommonOfferConfig> common = ActiveCommonConfig(type);
  if (!common) return packages;
  for (const std::string& id : common->packages.packageIds) {
    // An unknown package is logged and left out, so one bad id does not cost the offer its other
    // packages. The result can therefore be shorter than the configured list, or empty.
    try {
      packages.push_back(_shopManager->GetPackageWithId(id));
    } catch (const std::out_of_range&) {
      app::LogHelper::WriteError("[OfferManager]: the offer names a package the shop does not have: " + id);
    }
  }
  return packages;
}

std::string OfferManager::GetActiveOfferTitle(OT type, app::UIPlacement placement) const {
  if (!IsOfferActive(type)) return {};
  const SType key = Stored(type);
  const auto remote = _prefs->OfferData->RemoteActiveOffers();
  if (auto it = remote.find(key); it != remote.end()) {
    if (auto offer = FromStoredJson<app::RemoteOfferConfig>(it->second.offer.json))
      for (const auto& title : offer->titles)
        if (title.placement == placement) return title.GetTitle("");
    // A remote record settles the title: if it does not read or has none for this placement, the
    // result is empty and the local record is not consulted.
    return {};
  }
  const auto local = _prefs->OfferData->LocalActiveOffers();
  if (auto it = local.find(key); it != local.end())
    if (auto offer = FromStoredJson<app::LocalOfferConfig>(it->second.json))
      for (const auto& title : offer->titles)
        if (title.placement == placement) return title.title.defaultValue;
  return {};
}

bool OfferManager::Show(bool prioritizeRemoteOffers) {
  if (ShopOff() || _prefs == nullptr || _prefs->OfferData == nullptr) return false;
  const std::int64_t now = Now();
  const auto remote = _prefs->OfferData->RemoteActiveOffers();
  std::vector<OT> remoteTypes;
  std::vector<OT> localTypes;
  for (OT type : kTypes) {
    if (!IsRunning(type, now)) continue;
    (remote.contains(Stored(type)) ? remoteTypes : localTypes).push_back(type);
  }
  // With Starter local and Special and Double remote, priority gives Special, Double, Starter;
  // without it the order is Starter, Special, Double.
  std::vector<OT> order = prioritizeRemoteOffers ? remoteTypes : localTypes;
  const std::vector<OT>& rest = prioritizeRemoteOffers ? localTypes : remoteTypes;
  order.insert(order.end(), rest.begin(), rest.end());
  for (OT type : order) {
    for (OfferProvider* provider : _providers)
      if (provider->GetOfferType() == type) return provider->Show();
  }
  return false;
}

void OfferManager::OnPurchase(const app::ShopPackage& package) {
  if (_prefs == nullptr || _prefs->OfferData == nullptr) return;
  storage::OfferData& data = *_prefs->OfferData;
  const std::int64_t now = Now();
  std::optional<OT> bought;
  // The offer is looked up before anything is written, since Deactivate erases the record that
  // names its packages. An offer whose time has passed no longer matches, even if its record is
  // still there.
  for (OT type : kTypes) {
    if (!IsRunning(type, now)) continue;
    const std::optional<app::CommonOfferConfig> common = ActiveCommonConfig(type);
    if (common && std::ranges::find(common->packages.packageIds, package.UniqueId) != common->packages.packageIds.end()) {
      bought = type;
      break;
    }
  }
  std::vector<app::ResourceType> resources;
  // Each resource type is listed once, in order of first appearance: coins, moves, coins becomes
  // coins, moves.
  for (const app::ShopItem& item : package.Items)
    if (std::ranges::find(resources, item.ResourceType) == resources.end()) resources.push_back(item.ResourceType);
  // This history is updated for any purchase, not just one from an offer, because offer conditions
  // also look at ordinary purchases. The offer's own purchase time is added only when one matched.
  data.UpdateOfferConditionData([&](storage::OfferConditionData record) {
    auto times = record.lastResourcePurchaseTimes.ToDictionary();
    for (app::ResourceType resource : resources) times[resource] = now;
    record.lastResourcePurchaseTimes.FromDictionary(times);
    record.lastResourcePurchaseResourceTypes = resources;
    record.lastResourcePurchaseTime = now;
    if (bought) {
      auto offers = record.lastOfferPurchases.ToDictionary();
      offers[Stored(*bought)] = now;
      record.lastOfferPurchases.FromDictionary(offers);
    }
    return record;
  });
  if (!bought) return;
  const SType key = Stored(*bought);
  auto purchases = data.LastOfferPurchases();
  purchases[key] = now;
  data.SetLastOfferPurchases(purchases);
  auto decrements = data.SegmentDecrementations();
  // A purchase wipes out the accumulated refusals, so the next choice starts from the full segment
  // value again.
  decrements[key] = 0.0f;
  data.SetSegmentDecrementations(decrements);
  auto selections = data.OfferViewSelections();
  selections[key].lastRefusesCount = 0;
  data.SetOfferViewSelections(selections);
  // Must be quiet: a normal end would add a refusal right after the counts were set to zero. It
  // still applies the type's condition resets.
  Deactivate(*bought, now, true);
  NotifyIfChanged();
}

}  // namespace tilvane::economy
