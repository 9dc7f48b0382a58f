// The lucky bet: a bought (or free) bet that multiplies a level's coin reward by the event's
// `betCoefficient`. Application-wide; main thread only.
//
// Until the event's saved data arrives with the live-event framework, the event's state is held here in
// memory and starts inactive: a test or the live-event data turns it on through `SetEventState`.
#pragma once
#include <set>

#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct CoreMetaData;
struct LuckyBetConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::economy {

class LuckyBetManager : public di::IInitializable, public di::ITickable {
 public:
  virtual ~LuckyBetManager() = default;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, a level loss is only counted here.
  void DeactivateLuckyBet() { ++DeactivateCalls; }
  int DeactivateCalls = 0;
  struct EventState {
    bool isActive = false;
    bool isBought = false;
    bool isFree = false;
    // The level contexts the bet takes part in.
    std::set<app::CoreLevelContext> contexts{app::CoreLevelContext::Main};
  };
  void SetEventState(EventState state) { _state = std::move(state); }
  const EventState& State() const { return _state; }
  // Whether the map may offer the free bet before a level: the bet runs, is free and not yet bought.
  bool CanShowLuckyBet() const { return _state.isActive && _state.isFree && !_state.isBought; }

  // Active, bought or free, and taking part in the current level context.
  virtual bool IsLuckyBetActiveInCoreGame();
  // The same for a given context (the badges of a popup opened for another context).
  bool IsLuckyBetActiveInContext(app::CoreLevelContext context) const;
  // `reward` times `betCoefficient` while the bet is active in the level, else `reward`.
  int GetRewardCount(int reward);

 private:
  app::CoreMetaData* _coreMetaData = nullptr;
  app::LuckyBetConfig* _luckyBetConfig = nullptr;
  EventState _state;
};

}  // namespace tilvane::economy
