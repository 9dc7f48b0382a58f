// Stand-ins for the four outside analytics services (their keys and tokens are never written down, only
// whether one was given) the game reports to: an attribution service, an
// analytics service, a game-analytics service (which also serves a remote configuration) and, in one
// edition, a second attribution service. Each call appends one line to the analytics recorder (its file and
// its in-memory list) with the service, the operation as "call", the event's name and parameters, and
// whether the service had been started; nothing leaves the machine. Main thread only, except where a member
// says otherwise.
#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsRecorder.h"

namespace tilvane::services {

// The attribution service: an event is named by its token and carries partner parameters and a revenue.
class AttributionService {
 public:
  static constexpr const char* Name = "Attribution";

  struct Event {
    explicit Event(std::string token) : Token(std::move(token)) {}
    void AddPartnerParameter(std::string key, std::string value) { PartnerParameters.emplace_back(std::move(key), std::move(value)); }
    void SetRevenue(double amount, std::string currency) { Revenue = std::make_pair(amount, std::move(currency)); }
    std::string Token;
    std::vector<std::pair<std::string, std::string>> PartnerParameters;  // in the order added
    std::optional<std::pair<double, std::string>> Revenue;
  };

  explicit AttributionService(AnalyticsRecorder& recorder) : _recorder(recorder) {}
  void Start(const std::string& appToken, const std::string& environment);
  void TrackEvent(const Event& event);
  bool IsStarted() const { return _started; }

 private:
  AnalyticsRecorder& _recorder;
  bool _started = false;
};

// The analytics service: named events with parameters, purchases, and the collection switch.
class AnalyticsService {
 public:
  static constexpr const char* Name = "Analytics";
  using Parameters = std::vector<std::pair<std::string, AnalyticsEvent::Value>>;

  explicit AnalyticsService(AnalyticsRecorder& recorder) : _recorder(recorder) {}
  // Collection on starts the service.
  void SetAnalyticsCollectionEnabled(bool enabled);
  void LogEvent(const std::string& name, Parameters parameters = {});
  void LogPurchase(const std::string& sku, double price, const std::string& currency);
  bool IsStarted() const { return _started; }

 private:
  AnalyticsRecorder& _recorder;
  bool _started = false;
};

// The game-analytics service, with its remote configuration: the values are set by the test or the stand-in's
// owner; "ready" and every update are raised to the listeners (an update may come from any thread).
class GameAnalyticsService {
 public:
  static constexpr const char* Name = "GameAnalytics";

  explicit GameAnalyticsService(AnalyticsRecorder& recorder) : _recorder(recorder) {}
  void ConfigureBuild(const std::string& buildName);
  void SetCustomDimension01(const std::string& value);
  void SetCustomDimension02(const std::string& value);
  void Initialize(const std::string& gameKey);
  void AddProgressionEvent(const std::string& status, const std::string& progression, std::optional<int> score = {});
  void AddDesignEvent(const std::string& eventId, std::optional<double> value = {});
  void AddBusinessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                        const std::string& cartType);
  void AddResourceEvent(const std::string& flow, const std::string& currency, double amount, const std::string& itemType,
                        const std::string& itemId);
  // A failure carries its no-advert reason; other actions none.
  void AddAdEvent(const std::string& action, const std::string& adType, const std::string& sdkName,
                  const std::string& placement, const std::string& noAdReason = {});
  bool IsStarted() const { return _started; }

  // Remote configuration. Thread-safe.
  bool IsRemoteConfigsReady() const;
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue = {}) const;
  // Replaces the configuration, makes it ready and tells the listeners, on the calling thread.
  void UpdateRemoteConfigs(std::map<std::string, std::string> values);
  // Listeners are called on the thread of the update, without the stand-in's lock held.
  void AddRemoteConfigsUpdatedListener(std::function<void()> listener);

 private:
  void Record(const char* call, const std::string& event, AnalyticsService::Parameters parameters);

  AnalyticsRecorder& _recorder;
  bool _started = false;
  mutable std::mutex _mutex;
  bool _ready = false;
  std::map<std::string, std::string> _values;
  std::vector<std::function<void()>> _listeners;
};

// The edition's second attribution service; a test can make its calls throw, as the real one may.
class SecondAttributionService {
 public:
  static constexpr const char* Name = "SecondAttribution";

  explicit SecondAttributionService(AnalyticsRecorder& recorder) : _recorder(recorder) {}
  void InitSdk(const std::string& devKey);
  void StartSdk();
  void SetIsDebug(bool debug);
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
  bool IsStarted() const { return _started; }

  // When set, every call after this throws std::runtime_error with this text (after it is recorded).
  std::optional<std::string> FailWith;

 private:
  void Record(const char* call, const std::string& event, AnalyticsService::Parameters parameters);

  AnalyticsRecorder& _recorder;
  bool _initialized = false;
  bool _started = false;
};

}  // namespace tilvane::services
