// The space race (LiveEventType SpaceRace): the race of RaceEventManager.h over SpaceRaceData and
// SpaceRaceConfig. A lost main level knocks the player out; the bots may be knocked out at start-up and at
// every counted win.
#pragma once
#include "app/config/SpaceRaceConfig.h"
#include "live_events/races/RaceEventManager.h"

namespace tilvane::live_events {

class SpaceRaceManager final : public RaceEventManager {
 public:
  SpaceRaceManager() : RaceEventManager(Kind::Space) {}

  // A lost main level during a race: the player is out, with score 0; the race is then over.
  void OnLevelLose();

 protected:
  storage::KnightRaceData* RecordOf(storage::PlayerPrefsManager& prefs) const override;
  const app::KnightRaceConfig* BoundConfig() const override { return _config; }
  void InjectConfig(di::Injector& in) override;

 private:
  const app::SpaceRaceConfig* _config = nullptr;
};

}  // namespace tilvane::live_events
