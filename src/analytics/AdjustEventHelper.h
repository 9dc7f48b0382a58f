// Sends in-house events to the attribution service: one event per token with the map's entries as partner
// parameters (values lower-cased, except for the revenue event), purchases with their revenue, resource
// transactions as amount keys and one event per booster or power-up, and the live events' start and finish.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/TransactionData.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventEmitter;
class INuvelaGameQueries;
class NuvelaEventHelper;

class AdjustEventHelper {
 public:
  AdjustEventHelper() = default;
  // Made directly (tests); none of the objects is owned.
  AdjustEventHelper(NuvelaEventHelper& nuvela, const INuvelaGameQueries& game, AdjustEventEmitter& emitter)
      : _nuvela(&nuvela), _game(&game), _emitter(&emitter) {}
  void Inject(di::Injector& in);

  void TrackAdjustEvent(const std::string& eventName, const EventParameters& dict);
  void TrackAdjustRevenueEvent(const std::string& token, const EventParameters& dict, float price,
                               const std::string& currency);
  void TrackEventWithTransactions(const std::string& token, const EventParameters& dict,
                                  const std::vector<TransactionData>& transactions);
  void EmitOnStartLiveOpsEvent(EventParameters parameters, const std::string& token);
  void EmitOnFinishLiveOpsEvent(EventParameters parameters, const std::string& token,
                                const std::optional<std::string>& itemName = std::nullopt);

  NuvelaEventHelper& Nuvela() { return *_nuvela; }

 private:
  void Record(const std::string& token, const EventParameters& dict, bool keepCase,
              const std::optional<std::pair<float, std::string>>& revenue);

  NuvelaEventHelper* _nuvela = nullptr;
  const INuvelaGameQueries* _game = nullptr;
  AdjustEventEmitter* _emitter = nullptr;
};

}  // namespace tilvane::analytics
