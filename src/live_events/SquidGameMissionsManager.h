// Application-wide object of the live events; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "app/config/SquidGameConfig.h"
#include "live_events/CollectedPieces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class SquidGameMissionsManager : public di::IInitializable {
 public:
  void Initialize() override;

  // Until the event arrives, the progressions are only recorded.
  void HandleMissionProgression(app::SquidGameMissionType type, int value) { Progressions.emplace_back(type, value); }
  std::vector<std::pair<app::SquidGameMissionType, int>> Progressions;
  void HandleCollectedBeadsProgression(const CollectedPieces& collectedBeads) { CollectedBeads.push_back(collectedBeads); }
  std::vector<CollectedPieces> CollectedBeads;
};

}  // namespace tilvane::live_events
