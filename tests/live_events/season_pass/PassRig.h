// A pass switched on the way the game switches it on: the player's data store, the pass's configuration and
// the live configuration's block receivers injected into the manager, and a schedule block running now
// handed to the pass's receiver. Tests that only need a running pass (the board, the level's views) set the
// configuration's contexts and steps, then call Start.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/core/Clock.h"
#include "platform/di/DiContainer.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassBaseData.h"
#include "support/TestSecurity.h"

namespace tilvane::live_events::testing {

inline std::vector<app::CoreLevelContext> AllLevelContexts() {
  using C = app::CoreLevelContext;
  return {C::Main, C::CatEvent, C::NL, C::HelpTeamMate, C::MedalRace};
}

// A track of three steps of 10 points, scored 10, 20 and 30 by difficulty; one pack; no level threshold.
inline void UsePlainTrack(app::SeasonPassBaseConfigs& config, std::vector<app::CoreLevelContext> contexts) {
  config.activeContexts = std::move(contexts);
  config.listOfStepLists = {{app::StepProgressionType::LevelCompletion, {10, 10, 10}}};
  app::StepReward reward;
  reward.normalReward.resourceType = app::ResourceType::Coin;
  reward.normalReward.amount = 20;
  reward.goldenRewards = {reward.normalReward};
  config.listOfRewardLists = {{{reward, reward, reward}}};
  config.packs.resize(1);
  config.packs[0].packageId = "ticket";
  config.packs[0].minLevel = 1;
  config.packs[0].maxLevel = 1000;
  config.seasonPassMaximumCollectiveItems = 1000;
  config.seasonPassUnlockLevelNumber = 0;
  config.seasonPassUnlockPreStartLevelNumber = 0;
  config.scoreForNormalLevel = 10;
  config.scoreForHardLevel = 20;
  config.scoreForSuperHardLevel = 30;
}

template <class Manager>
class PassRig {
 public:
  using Config = std::conditional_t<std::is_base_of_v<SeasonPassManager, Manager>, app::SeasonPassConfigs,
                                    app::RewardPassConfigs>;

  // With no data store given, the rig keeps its own (a harness must be running).
  PassRig(Manager& pass, std::vector<app::CoreLevelContext> contexts, storage::PlayerPrefsManager* prefs = nullptr)
      : _pass(pass) {
    UsePlainTrack(config, std::move(contexts));
    if (!prefs) {
      _ownPrefs = std::make_unique<storage::PlayerPrefsManager>(_security, nullptr);
      prefs = _ownPrefs.get();
    }
    this->prefs = prefs;
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<Config>().FromInstance(config);
    container.Bind<server::LiveEventConfigReceivers>().AsSingle();
    receivers = &container.Resolve<server::LiveEventConfigReceivers>();
  }

  // The pass may outlive the rig: it lets go of the rig's receiver.
  ~PassRig() { _pass.StopListeningToReceiver(); }
  PassRig(const PassRig&) = delete;
  PassRig& operator=(const PassRig&) = delete;

  // A block whose active window holds now (pre-start an hour ago, start a minute ago, a day to run).
  server::SeasonPassServerBlock Block(int number) const {
    const std::int64_t now = ToUnixSeconds(core::Clock::Current().UtcNow());
    server::SeasonPassServerBlock block;
    block.number = number;
    block.preStartTime = now - 3600;
    block.startTime = now - 60;
    block.endTime = now + 86400;
    block.deadline = now + 86400;
    block.duration = 24;
    return block;
  }

  // Injects the pass, hands it a running block and activates it; true when it runs.
  bool Start(int number = 1) {
    container.Inject(_pass);
    // A pass the game's container set up listens to the game's receivers: it takes the rig's instead.
    _pass.StopListeningToReceiver();
    _pass.Initialize();
    if (prefs->CoreGameData->CurrentLevel() <= config.seasonPassUnlockLevelNumber)
      prefs->CoreGameData->SetCurrentLevel(config.seasonPassUnlockLevelNumber + 1);
    Receiver().SaveLiveEventData(Block(number));
    return _pass.CheckEventActivation();
  }

  storage::SeasonPassBaseData& Data() { return *_pass.GetData(); }
  server::LiveEventBlockReceiver<server::SeasonPassServerBlock>& Receiver() {
    if constexpr (std::is_base_of_v<SeasonPassManager, Manager>)
      return receivers->seasonPass;
    else
      return receivers->rewardPass;
  }

  Config config;
  storage::PlayerPrefsManager* prefs = nullptr;
  di::DiContainer container;
  server::LiveEventConfigReceivers* receivers = nullptr;

 private:
  Manager& _pass;
  app::SecurityConfig _security = tilvane::testing::TestSecurity();
  std::unique_ptr<storage::PlayerPrefsManager> _ownPrefs;
};

}  // namespace tilvane::live_events::testing
