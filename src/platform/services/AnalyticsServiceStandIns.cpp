/*
 * Turns calls to four reporting services into AnalyticsEvent records and hands them to an
 * AnalyticsRecorder, which must outlive the services because they hold it by reference. Each
 * service keeps its own started flag; calls made before starting are still recorded, marked false.
 * The flag is changed before the record is built, so a call that starts a service already shows
 * true. The remote configuration stands apart: it has its own mutex and listeners and records
 * nothing.
 */
#include "platform/services/AnalyticsServiceStandIns.h"

#include <stdexcept>

namespace tilvane::services {

namespace {
AnalyticsEvent Call(const char* service, const char* call, std::string event, AnalyticsService::Parameters parameters,
                    bool started) {
  // The braces fill service, name and parameters by their declaration order in AnalyticsEvent, so
  // reordering those fields breaks this line.
  AnalyticsEvent e{service, std::move(event), std::move(parameters)};
  e.call = call;
  e.started = started;
  return e;
}
}  // namespace

// ---- attribution

void AttributionService::Start(const std::string& appToken, const std::string& environment) {
  _started = true;
  // The token itself stays out of the record: an empty appToken gives appTokenSet false, any other
  // gives true.
  _recorder.Record(Call(Name, "Start", "", {{"appTokenSet", !appToken.empty()}, {"environment", environment}}, true));
}

void AttributionService::TrackEvent(const Event& event) {
  AnalyticsService::Parameters parameters;
  for (const auto& [key, value] : event.PartnerParameters) parameters.emplace_back(key, value);
  // Both or neither are added: SetRevenue(4.99, "USD") gives revenue 4.99 and currency "USD" after
  // the partner parameters.
  if (event.Revenue) {
    parameters.emplace_back("revenue", event.Revenue->first);
    parameters.emplace_back("currency", event.Revenue->second);
  }
  _recorder.Record(Call(Name, "TrackEvent", event.Token, std::move(parameters), _started));
}

// ---- analytics

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  // Passing false leaves _started as it was, so disabling after enabling is still recorded as
  // started.
  if (enabled) _started = true;
  _recorder.Record(Call(Name, "SetAnalyticsCollectionEnabled", "", {{"enabled", enabled}}, _started));
}

void AnalyticsService::LogEvent(const std::string& name, Parameters parameters) {
  _recorder.Record(Call(Name, "LogEvent", name, std::move(parameters), _started));
}

void AnalyticsService::LogPurchase(const std::string& sku, double price, const std::string& currency) {
  _recorder.Record(Call(Name, "LogPurchase", "purchase", {{"sku", sku}, {"price", price}, {"currency", currency}}, _started));
}

// ---- game analytics

void GameAnalyticsService::Record(const char* call, const std::string& event, AnalyticsService::Parameters parameters) {
  _recorder.Record(Call(Name, call, event, std::move(parameters), _started));
}

void GameAnalyticsService::ConfigureBuild(const std::string& buildName) { Record("ConfigureBuild", "", {{"build", buildName}}); }
void GameAnalyticsService::SetCustomDimension01(const std::string& value) { Record("SetCustomDimension01", "", {{"value", value}}); }
void GameAnalyticsService::SetCustomDimension02(const std::string& value) { Record("SetCustomDimension02", "", {{"value", value}}); }

void GameAnalyticsService::Initialize(const std::string& gameKey) {
  _started = true;
  Record("Initialize", "", {{"gameKeySet", !gameKey.empty()}});
}

void GameAnalyticsService::AddProgressionEvent(const std::string& status, const std::string& progression,
                                               std::optional<int> score) {
  AnalyticsService::Parameters p{{"status", status}};
  // Presence is tested, not value, so a score of 0 is recorded. It is widened to match the
  // variant's integer alternative.
  if (score) p.emplace_back("score", std::int64_t{*score});
  Record("AddProgressionEvent", progression, std::move(p));
}

void GameAnalyticsService::AddDesignEvent(const std::string& eventId, std::optional<double> value) {
  AnalyticsService::Parameters p;
  if (value) p.emplace_back("value", *value);
  Record("AddDesignEvent", eventId, std::move(p));
}

void GameAnalyticsService::AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& cartType) {
  // The item id travels as the event's name, so it is not among the parameters.
  Record("AddBusinessEvent", itemId,
         {{"currency", currency}, {"amount", std::int64_t{amount}}, {"itemType", itemType}, {"cartType", cartType}});
}

void GameAnalyticsService::AddResourceEvent(const std::string& flow, const std::string& currency, double amount,
                                            const std::string& itemType, const std::string& itemId) {
  Record("AddResourceEvent", itemId, {{"flow", flow}, {"currency", currency}, {"amount", amount}, {"itemType", itemType}});
}

void GameAnalyticsService::AddAdEvent(const std::string& action, const std::string& adType, const std::string& sdkName,
                                      const std::string& placement, const std::string& noAdReason) {
  AnalyticsService::Parameters p{{"action", action}, {"adType", adType}, {"sdkName", sdkName}};
  if (!noAdReason.empty()) p.emplace_back("noAdReason", noAdReason);
  Record("AddAdEvent", placement, std::move(p));
}

bool GameAnalyticsService::IsRemoteConfigsReady() const {
  std::lock_guard lock(_mutex);
  return _ready;
}

// The result is a copy made under the lock, so a later update cannot change it. A key stored with
// an empty value returns that empty string, not defaultValue.
std::string GameAnalyticsService::GetRemoteConfigsValueAsString(const std::string& key,
                                                                const std::string& defaultValue) const {
  std::lock_guard lock(_mutex);
  const auto found = _values.find(key);
  return found == _values.end() ? defaultValue : found->second;
}

void GameAnalyticsService::UpdateRemoteConfigs(std::map<std::string, std::string> values) {
  std::vector<std::function<void()>> listeners;
  {
    std::lock_guard lock(_mutex);
    // The whole map is replaced: keys absent from the new values fall back to the caller's
    // default.
    _values = std::move(values);
    _ready = true;
    // Copied so that the calls below run unlocked. The mutex is not recursive, so a listener that
    // reads a value would otherwise lock it twice. A listener added during the calls is first told
    // of the next update.
    listeners = _listeners;
  }
  for (const auto& listener : listeners) listener();
}

// Registration does not call the listener, even when a configuration is already ready.
void GameAnalyticsService::AddRemoteConfigsUpdatedListener(std::function<void()> listener) {
  std::lock_guard lock(_mutex);
  _listeners.push_back(std::move(listener));
}

// ---- second attribution

void SecondAttributionService::Record(const char* call, const std::string& event, AnalyticsService::Parameters parameters) {
  // Recording comes before the throw, so a failing call still leaves its line, and flags set by
  // InitSdk or StartSdk stay set.
  _recorder.Record(Call(Name, call, event, std::move(parameters), _started));
  if (FailWith) throw std::runtime_error(*FailWith);
}

void SecondAttributionService::InitSdk(const std::string& devKey) {
  _initialized = true;
  Record("InitSdk", "", {{"devKeySet", !devKey.empty()}});
}

void SecondAttributionService::StartSdk() {
  // Without an earlier InitSdk this stays false, and the StartSdk record shows it.
  _started = _initialized;
  Record("StartSdk", "", {});
}

void SecondAttributionService::SetIsDebug(bool debug) { Record("SetIsDebug", "", {{"debug", debug}}); }

void SecondAttributionService::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  AnalyticsService::Parameters p;
  // Map iteration gives parameters in ascending key order.
  for (const auto& [key, value] : values) p.emplace_back(key, value);
  Record("SendEvent", name, std::move(p));
}

}  // namespace tilvane::services
