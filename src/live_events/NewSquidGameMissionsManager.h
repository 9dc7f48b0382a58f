// Application-wide object of the live events; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/config/PowerUpType.h"
#include "app/config/SquidGameConfig.h"
#include "app/config/CoreLevelContext.h"
#include "live_events/CollectedPieces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class NewSquidGameMissionsManager : public di::IInitializable {
 public:
  void Initialize() override;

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
};

}  // namespace tilvane::live_events
