// The application-wide managers a won level reaches, owned by the test and recording what the win asks of
// them; the map's level counter records the levels it was asked to move past.
#pragma once
#include <functional>
#include <vector>

#include "app/config/FashionGameConfig.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "economy/shop/RewardManager.h"
#include "level_scene/CoreGameProgressManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/DiContainer.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::board::testing {

// Records the step targets a level reports to the missions event.
class RecordingMissionsManager final : public live_events::MissionsManager {
 public:
  void CheckStepTarget(app::MissionTargetType type, int value) override {
    StepTargets.emplace_back(type, value);
    MissionsManager::CheckStepTarget(type, value);
  }
  std::vector<std::pair<app::MissionTargetType, int>> StepTargets;
};

class RecordingProgress final : public level::CoreGameProgressManager {
 public:
  bool IncreaseUserLevel(int passedLevelNumber) override {
    levels.push_back(passedLevelNumber);
    if (onIncrease) onIncrease();
    return true;
  }
  // What the real manager also does on a passed level, when a test needs it (clearing the lose count).
  std::function<void()> onIncrease;
  std::vector<int> levels;
};

// Records the won medal-race levels (and lets the race count them as well).
class RecordingMedalRace final : public live_events::MedalRaceManager {
 public:
  struct Win {
    int medals;
    int levelNumber;
  };
  void OnMedalRaceWin(int medals, int levelNumber, const Callback& onComplete) override {
    Wins.push_back({medals, levelNumber});
    MedalRaceManager::OnMedalRaceWin(medals, levelNumber, onComplete);
  }
  std::vector<Win> Wins;
};

// Records the medals of won NL levels.
class RecordingNL final : public live_events::NLManager {
 public:
  void OnNLWin(int medals, const Callback& onComplete) override {
    WinMedals.push_back(medals);
    if (onComplete) onComplete();
  }
  std::vector<int> WinMedals;
};

struct WinStandIns {
  // withPasses: false where the scope binds its own pass managers.
  void Bind(di::DiContainer& c, bool withPasses = true) {
    c.Bind<app::FashionGameConfig>().FromInstance(fashion);
    // The fashion event runs, so that wins pay its cash.
    fashionGame.liveEventClientData.isActive = true;
    c.Bind<live_events::FashionGameManager>().FromInstance(fashionGame);
    c.Bind<economy::ProgressiveDiscountManager>().FromInstance(discount);
    c.Bind<economy::RewardManager>().FromInstance(rewards);
    c.Bind<live_events::RocketCannonManager>().FromInstance(rocketCannon);
    c.Bind<live_events::ParrotEventManager>().FromInstance(parrot);
    c.Bind<live_events::InstantShowDownManager>().FromInstance(showDown);
    c.Bind<live_events::SuperBallManager>().FromInstance(superBall);
    c.Bind<live_events::SpaceRaceManager>().FromInstance(spaceRace);
    c.Bind<live_events::LavaQuestManager>().FromInstance(lavaQuest);
    if (withPasses) {
      c.Bind<live_events::SeasonPassManager>().FromInstance(seasonPass);
      c.Bind<live_events::RewardPassManager>().FromInstance(rewardPass);
    }
    c.Bind<live_events::SquidGameMissionsManager>().FromInstance(squid);
    c.Bind<live_events::NewSquidGameMissionsManager>().FromInstance(newSquid);
    c.Bind<live_events::NewMissionManager>().FromInstance(newMission);
    c.Bind<economy::LuckyBetManager>().AsSingle();
    c.Bind<live_events::MissionsManager>().FromInstance(missions);
    c.Bind<teams::TeamChestManager>().FromInstance(static_cast<teams::TeamChestManager&>(teamChest));
    c.Bind<teams::TeamsTournamentManager>().FromInstance(static_cast<teams::TeamsTournamentManager&>(tournament));
    c.Bind<live_events::KnightRaceManager>().FromInstance(knightRace);
    c.Bind<level::CoreGameProgressManager, board::ICoreGameProgressManager>().FromInstance(progress);
    c.Bind<live_events::CatEventManager>().FromInstance(cat);
    c.Bind<live_events::NLManager>().FromInstance(static_cast<live_events::NLManager&>(nl));
    // Tickets by difficulty whatever the lose count: 3, 6 and 9; half a ticket a move, at most 10.
    medalRaceConfig.normalLevelReward = {3, 3, 3, 3, 1};
    medalRaceConfig.hardLevelReward = {6, 6, 6, 6, 1};
    medalRaceConfig.superHardLevelReward = {9, 9, 9, 9, 1};
    medalRaceConfig.extraMoveMedalCoefficient = 0.5f;
    medalRaceConfig.extraMoveMedalLimit = 10;
    medalRace.SetConfig(&medalRaceConfig);
    c.Bind<live_events::MedalRaceManager>().FromInstance(static_cast<live_events::MedalRaceManager&>(medalRace));
  }

  app::FashionGameConfig fashion;
  live_events::FashionGameManager fashionGame;
  economy::ProgressiveDiscountManager discount;
  economy::RewardManager rewards;
  live_events::RocketCannonManager rocketCannon;
  live_events::ParrotEventManager parrot;
  live_events::InstantShowDownManager showDown;
  live_events::SuperBallManager superBall;
  live_events::SpaceRaceManager spaceRace;
  live_events::LavaQuestManager lavaQuest;
  live_events::SeasonPassManager seasonPass;
  live_events::RewardPassManager rewardPass;
  live_events::SquidGameMissionsManager squid;
  live_events::NewSquidGameMissionsManager newSquid;
  live_events::NewMissionManager newMission;
  RecordingMissionsManager missions;
  // Records the contexts of the wins the handlers report.
  struct RecordingTeamChest final : teams::TeamChestManager {
    void OnLevelWin(app::CoreLevelContext context) override { LevelWins.push_back(context); }
    std::vector<app::CoreLevelContext> LevelWins;
  } teamChest;
  // Counts the wins the handlers report; the tournament's own counting is tested with it.
  struct CountingTournament final : teams::TeamsTournamentManager {
    void OnLevelWin(const std::function<void()>&) override { ++LevelWins; }
    int LevelWins = 0;
  } tournament;
  live_events::KnightRaceManager knightRace;
  RecordingProgress progress;
  live_events::CatEventManager cat;
  RecordingNL nl;
  app::MedalRaceConfig medalRaceConfig;
  RecordingMedalRace medalRace;
};

}  // namespace tilvane::board::testing
