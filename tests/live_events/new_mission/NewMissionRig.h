// A new mission switched on the way the game switches it on: the player's data store, the configuration
// (one cohort row of one set whose targets the test gives) and the live configuration's block receivers
// injected into the manager, and a running `newMission` block handed to its receiver. Tests that only need
// a running mission (the level's views, the map's actions) give the targets and call Start.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/config/NewMissionConfig.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "platform/core/Clock.h"
#include "platform/di/DiContainer.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/NewMissionData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/TestSecurity.h"

namespace tilvane::live_events::testing {

// A set counting Red beads whose steps reach the given totals; each step grants 10 coins times its number,
// the last a chest of one bomb and one rainbow.
inline app::NewMissionSet RedBeadSet(const std::vector<int>& targets, std::string id = "red") {
  app::NewMissionSet set;
  set.id = std::move(id);
  set.mainTarget.targetType = app::NewMissionTargetType::CollectBead;
  set.mainTarget.beadColor = board::BeadColor::Red;
  set.mainTarget.hudProgressBarIcon = "sprites/NewMissionRed";
  for (std::size_t i = 0; i < targets.size(); ++i) {
    app::NewMissionRewardStep step;
    step.targetScore = targets[i];
    step.reward.reward = {app::ResourceType::Coin, static_cast<int>(10 * (i + 1))};
    if (i + 1 == targets.size() && targets.size() > 1) {
      step.reward.isChest = true;
      step.reward.closedChestImage = "sprites/ChestClosed";
      step.reward.chestRewards = {{app::ResourceType::BombBlasterPowerUp, 1}, {app::ResourceType::RainbowPowerUp, 1}};
    }
    set.rewardSteps.push_back(step);
  }
  return set;
}

class NewMissionRig {
 public:
  // With no data store given, the rig keeps its own (a harness must be running).
  NewMissionRig(NewMissionManager& mission, const std::vector<int>& targets,
                std::vector<app::CoreLevelContext> contexts = {app::CoreLevelContext::Main},
                storage::PlayerPrefsManager* prefs = nullptr)
      : _mission(mission) {
    app::NewMissionCohortConfig row;
    row.cohort = "Default";
    row.useInDefaultCohort = true;
    row.unlockLevel = 5;
    row.activeCoreContexts = std::move(contexts);
    row.missionsSets = {RedBeadSet(targets)};
    row.defaultSet = RedBeadSet(targets, "default");
    config.cohorts = {row};
    if (!prefs) {
      _ownPrefs = std::make_unique<storage::PlayerPrefsManager>(_security, nullptr);
      prefs = _ownPrefs.get();
    }
    this->prefs = prefs;
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<app::NewMissionConfig>().FromInstance(config);
    container.Bind<server::LiveEventConfigReceivers>().AsSingle();
    receivers = &container.Resolve<server::LiveEventConfigReceivers>();
  }
  ~NewMissionRig() { _mission.StopListeningToReceiver(); }
  NewMissionRig(const NewMissionRig&) = delete;
  NewMissionRig& operator=(const NewMissionRig&) = delete;

  // A block whose active window holds now (a minute ago to a day on), playing the set "red".
  server::NewMissionLiveEventServerData Block(int number) const {
    const std::int64_t now = ToUnixSeconds(core::Clock::Current().UtcNow());
    server::NewMissionLiveEventServerData block;
    block.number = number;
    block.startTime = now - 60;
    block.endTime = now + 86400;
    block.deadline = now + 86400;
    block.duration = 24;
    block.title = "Red Hunt";
    block.missionSetId = "red";
    return block;
  }

  // Injects the mission, hands it a running block and activates it; true when it runs.
  bool Start(int number = 1) {
    container.Inject(_mission);
    _mission.StopListeningToReceiver();
    _mission.Initialize();
    if (prefs->CoreGameData->CurrentLevel() < config.cohorts[0].unlockLevel)
      prefs->CoreGameData->SetCurrentLevel(config.cohorts[0].unlockLevel);
    receivers->newMission.SaveLiveEventData(Block(number));
    return _mission.CheckEventActivation();
  }

  storage::NewMissionData& Data() { return *prefs->NewMissionData; }
  // Both scores at once, as a save would hold them.
  void SetScores(int score, int lastSeenScore) {
    Data().SetScore(score);
    Data().SetLastSeenScore(lastSeenScore);
  }

  app::NewMissionConfig config;
  storage::PlayerPrefsManager* prefs = nullptr;
  di::DiContainer container;
  server::LiveEventConfigReceivers* receivers = nullptr;

 private:
  NewMissionManager& _mission;
  app::SecurityConfig _security = tilvane::testing::TestSecurity();
  std::unique_ptr<storage::PlayerPrefsManager> _ownPrefs;
};

}  // namespace tilvane::live_events::testing
