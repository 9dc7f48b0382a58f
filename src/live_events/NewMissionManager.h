// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "app/config/CoreLevelContext.h"
#include "live_events/CollectedPieces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class NewMissionManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // The event takes part in levels of that context. Until the event arrives it does only where a test or
  // tool says so, with the scores it is given.
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool flag) const {
    (void)flag;
    return IsActive && context == ActiveContext;
  }
  bool IsActive = false;
  // Whether the map may show the event's activation popup; until the event arrives, what a test or tool sets.
  bool CanShowActivationPopup() const { return ActivationPopupReady; }
  bool ActivationPopupReady = false;
  app::CoreLevelContext ActiveContext = app::CoreLevelContext::Main;
  int TotalScore = 0;
  // The total score that completes the step the player has seen.
  int CurrentSeenStepMaxTotalScore = 0;
  // The seen step's reward, the sprite of the mission's main target and its title; until the event arrives,
  // what a test or tool sets.
  app::ShopItem CurrentSeenStepReward;
  std::string MainTargetSprite;
  std::string Title;
  // The total score the map's progress bar last showed.
  int LastSeenScore = 0;
  // The new mission has points the progress bar has not shown yet.
  bool HasProgression() const { return LastSeenScore < TotalScore; }
  // Set while something waits for the progress bar; run and cleared once its animation is done.
  std::function<void()> onProgressBarAnimationDone;
  void OnProgressBarAnimationDone() {
    std::function<void()> done = std::move(onProgressBarAnimationDone);
    onProgressBarAnimationDone = nullptr;
    if (done) done();
  }
  // What a level in that context adds for its pieces: one point a piece while the event takes part in it.
  int GetLevelScore(app::CoreLevelContext context, const CollectedPieces& beads, const CollectedPieces& explosives) const {
    if (!IsActiveInCoreGame(context, false)) return 0;
    int score = 0;
    for (const auto& [kind, count] : beads) score += count;
    for (const auto& [kind, count] : explosives) score += count;
    return score;
  }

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
