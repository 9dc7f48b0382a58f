// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/services/CoreLevelContext.h"
#include "live_events/CollectedPieces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class NewMissionManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, a won level's context and pieces are only recorded here.
  void OnWinLevel(app::CoreLevelContext context, const CollectedPieces& collectedBeads,
                  const CollectedPieces& collectedExplosives) {
    LevelWins.push_back(context);
    LastCollectedBeads = collectedBeads;
    LastCollectedExplosives = collectedExplosives;
  }
  std::vector<app::CoreLevelContext> LevelWins;
  CollectedPieces LastCollectedBeads;
  CollectedPieces LastCollectedExplosives;
};

}  // namespace tilvane::live_events
