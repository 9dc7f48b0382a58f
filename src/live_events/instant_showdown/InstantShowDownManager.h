// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "live_events/CollectedPieces.h"
#include "storage/InstantShowDownDataModel.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class InstantShowDownManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // The event takes part in levels of that context. Until the event arrives it does only where a test or
  // tool says so.
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool flag) const {
    (void)flag;
    return IsActive && context == ActiveContext;
  }
  bool IsActive = false;
  // What the map shows of the event; until the event arrives, what a test or tool sets. The main popup's flag
  // is cleared when it shows.
  bool ShouldShowMainPopup = false;
  storage::InstantShowDownGameMode GetGameState() const { return GameState; }
  storage::InstantShowDownGameMode GameState = storage::InstantShowDownGameMode::None;
  app::CoreLevelContext ActiveContext = app::CoreLevelContext::Main;

  // The explosives of a level as the duel scores them: every one counts once until the event arrives.
  int CountExplosives(const CollectedPieces& explosives) const {
    int count = 0;
    for (const auto& [kind, amount] : explosives) count += amount;
    return count;
  }

  // Until the event arrives, a won level's context and explosives are only recorded here.
  void OnLevelWin(app::CoreLevelContext context, const CollectedPieces& collectedExplosives) {
    LevelWins.push_back(context);
    LastCollectedExplosives = collectedExplosives;
  }
  std::vector<app::CoreLevelContext> LevelWins;
  CollectedPieces LastCollectedExplosives;
};

}  // namespace tilvane::live_events
