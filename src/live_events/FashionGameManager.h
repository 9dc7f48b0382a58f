// The fashion live event (first generation): while it runs, won levels pay fashion cash, which the fashion
// side game spends. Its schedule is the `fashionGameData` block of the live general configuration, taken
// through the block's receiver; its records live in ProgressionEventsData. A new activation (or
// pre-activation) starts the fashion game afresh: its counters and tutorial flags cleared, the cash at
// `FashionGameConfig.initialCashAmount`.
//
// Bound once for the application (and once more, unbound to any data, in a level scope that runs without
// the application's: there it is never active). Main thread only.
#pragma once
#include <map>
#include <string>

#include "app/config/FashionGameConfig.h"
#include "live_events/framework/LiveEventManager.h"
#include "platform/core/Event.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::economy {
class ResourceManager;
}

namespace tilvane::live_events {

class FashionGameManager : public LiveEventManager<LiveEventServerData> {
 public:
  ~FashionGameManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  // Takes a block only when its startTime and endTime are above 0, and re-initialises the event.
  void SaveLiveEventData(const LiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override { (void)parameters; }
  void SetActivationData() override;
  void SaveData() override;
  // The event starts only from `FashionGameConfig.fashionGameUnlockLevel`.
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return true; }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  LiveEventType GetEventType() const override { return LiveEventType::FashionGame; }
  // Every level but the medal race's pays cash while the event runs.
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    return IsFashionGameActive() && context != app::CoreLevelContext::MedalRace;
  }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override {
    (void)value1;
    return IsEventActiveInContext(context);
  }

  bool IsFashionGameActive() const { return IsEventActive(); }
  // Rewards pay fashion cash only while the fashion game runs.
  bool ShouldGiveCash() const { return IsFashionGameActive(); }
  // The fashion cash of a won level by its difficulty and the main levels' losses of the current level
  // before the win; 0 while the event does not run.
  int CalculateFashionCash(const app::CashLevel& cashLevel, app::LevelDifficulty difficulty) const;

  // An object's variations changed: the fashion side game updates its buttons.
  core::Event<> onHasVariationChanged;
  core::Event<> OnTaskDone;
  void FireOnHasVariationChanged() { onHasVariationChanged.Invoke(); }
  void FireOnTaskDone() { OnTaskDone.Invoke(); }

 private:
  int MainLossesInCurrentLevel() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::FashionGameConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
};

}  // namespace tilvane::live_events
