// The knight race (LiveEventType KnightRace): the race of RaceEventManager.h over KnightRaceData and
// KnightRaceConfig. A lost level has no effect; the bots are never knocked out.
#pragma once
#include "app/config/KnightRaceConfig.h"
#include "live_events/races/RaceEventManager.h"

namespace tilvane::live_events {

class KnightRaceManager final : public RaceEventManager {
 public:
  KnightRaceManager() : RaceEventManager(Kind::Knight) {}

 protected:
  storage::KnightRaceData* RecordOf(storage::PlayerPrefsManager& prefs) const override;
  const app::KnightRaceConfig* BoundConfig() const override { return _config; }
  void InjectConfig(di::Injector& in) override;

 private:
  const app::KnightRaceConfig* _config = nullptr;
};

}  // namespace tilvane::live_events
