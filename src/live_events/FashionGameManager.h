// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "app/config/FashionGameConfig.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class FashionGameManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // The fashion cash of a won level by its difficulty and the map level's losses before the win. Until the
  // game arrives those losses are the ones set here.
  int CalculateFashionCash(const app::CashLevel& cashLevel, app::LevelDifficulty difficulty) const {
    return cashLevel.GetCash(difficulty, MapLossesInCurrentLevel);
  }
  int MapLossesInCurrentLevel = 0;
  // Until the game arrives it runs when a test or tool turns it on.
  bool IsFashionGameActive = false;
  // Rewards pay fashion cash only while the fashion game runs.
  bool ShouldGiveCash() const { return IsFashionGameActive; }
};

}  // namespace tilvane::live_events
