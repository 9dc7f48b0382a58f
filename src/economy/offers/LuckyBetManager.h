// The lucky bet (a first-generation live event): while it runs the player may bet `coinPriceCount` coins
// (or nothing, when the bet is free) before a level; a won level's rewards are then multiplied by
// `betCoefficient`, and a lost level ends the bet. The event unlocks at `unlockLevel`. Its records live in
// MonetizationEventsData; its schedule comes through the live configuration's `luckyBet` receiver.
//
// Bound once for the application (and, with no data, in a level scope that runs without it: then the state
// is held here in memory). Main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "app/config/CoreLevelContext.h"
#include "live_events/framework/LiveEventManager.h"

namespace tilvane::app {
struct CoreMetaData;
struct LuckyBetConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class LuckyBetManager : public live_events::LiveEventManager<live_events::LiveEventServerData> {
 public:
  ~LuckyBetManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  // A state set by the developer's switch holds: the schedule's timer does not run then.
  void Tick() override;

  void SaveLiveEventData(const live_events::LiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>&) override {}
  // A new run starts with a free bet whose popup has not shown, and no bet placed.
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return CanActiveEvent(); }
  void OnEventStart() override {}
  void OnEventPostActive() override { DeactivateLuckyBet(); }
  void OnEventFinished() override { DeactivateLuckyBet(); }
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::LuckyBet; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override;
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool) const override { return IsLuckyBetActiveInContext(context); }

  // Active, bought or free, and taking part in the current level context.
  virtual bool IsLuckyBetActiveInCoreGame();
  // The same for a given context (the badges of a popup opened for another context).
  bool IsLuckyBetActiveInContext(app::CoreLevelContext context) const;
  // `reward` times `betCoefficient` while the bet is active in the level, else `reward`.
  int GetRewardCount(int reward);
  // The map may offer the free bet: the event runs, the bet is free and its popup has not shown.
  bool CanShowLuckyBet() const;
  // Places the bet for the next level: free, or for `coinPriceCount` coins. False, with nothing changed,
  // when the event does not run or the coins do not suffice; true at once when a bet is already placed.
  bool PlaceBet();
  // Ends the bet (a lost level, the end of the run): free flag, bet flag and last shown level cleared.
  void DeactivateLuckyBet();

  bool IsFree() const;
  bool HasBet() const;
  int LastLevelBetShown() const;

  // The developer panel's switch: the event's phase and flags set directly.
  struct EventState {
    bool isActive = false;
    bool isBought = false;
    bool isFree = false;
    std::set<app::CoreLevelContext> contexts{app::CoreLevelContext::Main};
  };
  void SetEventState(EventState state);

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::LuckyBetConfig* _luckyBetConfig = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  bool _forced = false;
  // The bet takes part in the main levels only unless a developer says otherwise.
  std::set<app::CoreLevelContext> _contexts{app::CoreLevelContext::Main};
  // Held here when no data object is bound.
  bool _free = false;
  bool _bet = false;
  bool _popupShown = false;
  int _lastLevelBetShown = 0;
};

}  // namespace tilvane::economy
