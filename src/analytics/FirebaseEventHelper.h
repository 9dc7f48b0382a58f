// The one door to the analytics service's event log: plain events, events that carry resource movements, and
// the revenue event. Owns the service's client (the stand-in that records every event); the service reports
// only once the start-up has switched its collection on.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/TransactionData.h"
#include "platform/services/AnalyticsServiceStandIns.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class INuvelaGameQueries;

class FirebaseEventHelper {
 public:
  void Inject(di::Injector& in);

  // One event; entries without a value are left out, the others go as their texts.
  void TrackFirebaseEvent(const std::string& eventName, const EventParameters& parameters);
  // The movements' amounts ride on the event: one event per booster or power-up moved, else one in all.
  void TrackEventWithTransactions(const std::string& token, const EventParameters& parameters,
                                  const std::vector<TransactionData>& transactions);
  // The service's own purchase event: the price and currency only.
  void TrackFirebaseRevenueEvent(const std::string& purchaseToken, const EventParameters& parameters, float price,
                                 const std::string& currency);

  services::AnalyticsService& Service() { return *_service; }

 private:
  const INuvelaGameQueries* _game = nullptr;
  std::unique_ptr<services::AnalyticsService> _service;
};

}  // namespace tilvane::analytics
