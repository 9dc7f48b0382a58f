// Application-wide object of the live events; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/config/PowerUpType.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/CollectedPieces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class SquidGameMissionsManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  // Whether the event's saved client data says it runs.
  bool IsClientDataActive() const;
  // Raises the saved score to `score`; a lower value leaves it (a restored account never loses points).
  void SetScore(int score);

  // Until the event arrives, the progressions are only recorded.
  void HandleMissionProgression(app::SquidGameMissionType type, int value) { Progressions.emplace_back(type, value); }
  std::vector<std::pair<app::SquidGameMissionType, int>> Progressions;
  void HandleCollectedBeadsProgression(const CollectedPieces& collectedBeads) { CollectedBeads.push_back(collectedBeads); }
  std::vector<CollectedPieces> CollectedBeads;
  void HandleUsePowerUpProgression(app::PowerUpType type) { UsedPowerUps.push_back(type); }
  std::vector<app::PowerUpType> UsedPowerUps;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::live_events
