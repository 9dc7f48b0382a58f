// Application-wide object of the live events; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/config/PowerUpType.h"
#include "app/config/SquidGameConfig.h"
#include "app/config/CoreLevelContext.h"
#include "live_events/CollectedPieces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class NewSquidGameMissionsManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  // Whether the event's saved client data says it runs.
  bool IsClientDataActive() const;
  // Raises the saved score to `score`; a lower value leaves it.
  void SetScore(int score);

  // Until the event arrives, the progressions are only recorded.
  void HandleMissionProgression(app::SquidGameMissionType type, int value) { Progressions.emplace_back(type, value); }
  std::vector<std::pair<app::SquidGameMissionType, int>> Progressions;
  void HandleCollectedBeadsProgression(const CollectedPieces& collectedBeads) { CollectedBeads.push_back(collectedBeads); }
  void HandleCollectedExplosivesProgression(const CollectedPieces& collectedExplosives, app::CoreLevelContext context) {
    (void)context;
    CollectedExplosives.push_back(collectedExplosives);
  }
  void HandleInfiniteMissionProgression(app::SquidGameMissionType type, int value) {
    InfiniteProgressions.emplace_back(type, value);
  }
  std::vector<CollectedPieces> CollectedBeads;
  std::vector<CollectedPieces> CollectedExplosives;
  std::vector<std::pair<app::SquidGameMissionType, int>> InfiniteProgressions;
  void HandleUsePowerUpProgression(app::PowerUpType type) { UsedPowerUps.push_back(type); }
  std::vector<app::PowerUpType> UsedPowerUps;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::live_events
