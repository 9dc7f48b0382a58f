// The live events that take a block of the live general configuration, one receiver each, in the order
// the configuration hands the blocks out. Each stores its block's schedule in its event's data object
// (and the few settings its event keeps beside it); the event managers listen on each receiver's
// OnReinitialize. Application-wide; main thread.
#pragma once
#include "server/LiveEventBlockReceiver.h"
#include "server/LiveEventBlocks.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::server {

struct PellionInfoConfig;

class LiveEventConfigReceivers {
 public:
  LiveEventConfigReceivers();
  void Inject(di::Injector& in);

  // Hands every block to its event, in the order of the members below.
  void SaveLiveEventData(const PellionInfoConfig& config);

  LiveEventBlockReceiver<SeasonPassServerBlock> seasonPass;
  LiveEventBlockReceiver<SeasonPassServerBlock> rewardPass;
  LiveEventBlockReceiver<LiveEventServerData> parrot;
  LiveEventBlockReceiver<LiveEventServerData> cat;
  LiveEventBlockReceiver<ChainOfferServerBlock> chainOffer;
  LiveEventBlockReceiver<LiveEventServerData> prizeInBox;
  LiveEventBlockReceiver<LiveEventServerData> progressiveDiscount;
  LiveEventBlockReceiver<LiveEventServerData> luckyBet;
  LiveEventBlockReceiver<LiveEventServerData> rocketCannon;
  LiveEventBlockReceiver<LiveEventServerData> missions;
  LiveEventBlockReceiver<LiveEventServerData> fashionGame;
  LiveEventBlockReceiver<LiveEventServerData> helpTeammate;
  LiveEventBlockReceiver<SquidGameLiveEventServerData> squidGame;
  LiveEventBlockReceiver<NewSquidGameLiveEventServerData> newSquidGame;
  LiveEventBlockReceiver<LiveEventServerData> doubleCoin;
  LiveEventBlockReceiver<LiveEventServerData> endlessTreasure;
  LiveEventBlockReceiver<LiveEventServerData> knightRace;
  LiveEventBlockReceiver<NewMissionLiveEventServerData> newMission;
  LiveEventBlockReceiver<LiveEventServerData> decorativeItems;
  LiveEventBlockReceiver<MedalRaceLiveEventServerData> medalRace;
  LiveEventBlockReceiver<TeamsTournamentServerBlock> teamsTournament;
  LiveEventBlockReceiver<LiveEventServerData> teamChest;
  LiveEventBlockReceiver<LiveEventServerData> instantShowDown;
  LiveEventBlockReceiver<LiveEventServerData> spaceRace;

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
};

}  // namespace tilvane::server
