// The live general configuration (one document per market) and the level cohort configuration, as the
// backend's storage and the analytics service give them. The live operations team steers the running game
// through them: shop switches, the update prompt and the schedule of every live event.
#pragma once
#include <vector>

#include "server/LiveEventBlocks.h"
#include "storage/UpdateData.h"

namespace tilvane::server {

// Shop switches with the build versions they are aimed at. The defaults leave both switches off
// and the version list empty.
struct ShopConfig {
  bool isShopDeactivated = false;
  bool isPVDeactivated = false;
  std::vector<int> targetVersion;  // -1 names every build

  // Self is a template parameter so that one field list can serve both a const and a mutable
  // record.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("isShopDeactivated", self.isShopDeactivated);
    field("isPVDeactivated", self.isPVDeactivated);
    field("targetVersion", self.targetVersion);
  }
};

// One member per block of the document. LiveEventConfigReceivers declares its receivers by block
// type, so changing the type of an event's block here has to be matched by the receiver that takes
// it.
struct PellionInfoConfig {
  ShopConfig shopConfig;
  // LiveGeneralConfigManager takes the two version codes for the update prompt from this block.
  storage::UpdateData updateData;
  // Both passes share one block type, so only the field name tells their schedules apart in the
  // document.
  SeasonPassServerBlock seasonPassServerData;
  SeasonPassServerBlock miniSeasonPass;
  LiveEventServerData prizeInBoxServerData;
  LiveEventServerData progressiveDiscountData;
  LiveEventServerData luckyBetData;
  LiveEventServerData rocketCannonData;
  LiveEventServerData missionsData;
  LiveEventServerData fashionGameData;
  LiveEventServerData helpTeammate;
  LiveEventServerData doubleCoin;
  LiveEventServerData endlessTreasure;
  LiveEventServerData decorativeItems;
  LiveEventServerData teamChest;
  LiveEventServerData instantShowDown;
  LiveEventServerData knightRace;
  LiveEventServerData spaceRace;
  LiveEventServerData parrotServerData;
  LiveEventServerData catServerData;
  // This block and several below have types of their own in place of the common
  // LiveEventServerData, so they are not interchangeable with the plain schedules above.
  ChainOfferServerBlock chainOfferServerData;
  LiveEventServerData nlServerData;
  SquidGameLiveEventServerData squidGame;
  NewSquidGameLiveEventServerData newSquidGame;
  MedalRaceLiveEventServerData medalRaceData;
  NewMissionLiveEventServerData newMission;
  TeamsTournamentServerBlock teamsTournament;

  // Pairs each member with its name in the document. A new block needs both a member and a line
  // here; with the member alone, the visitor never sees it and it keeps its default.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    // The strings are the document's contract: renaming a member is harmless as long as its string
    // stays, but changing a string stops existing documents from filling that member. Suffixes are
    // not uniform, as "missionsData" beside "helpTeammate" shows, so copy them exactly.
    field("shopConfig", self.shopConfig);
    field("updateData", self.updateData);
    field("seasonPassServerData", self.seasonPassServerData);
    field("miniSeasonPass", self.miniSeasonPass);
    field("prizeInBoxServerData", self.prizeInBoxServerData);
    field("progressiveDiscountData", self.progressiveDiscountData);
    field("luckyBetData", self.luckyBetData);
    field("rocketCannonData", self.rocketCannonData);
    field("missionsData", self.missionsData);
    field("fashionGameData", self.fashionGameData);
    field("helpTeammate", self.helpTeammate);
    field("doubleCoin", self.doubleCoin);
    field("endlessTreasure", self.endlessTreasure);
    field("decorativeItems", self.decorativeItems);
    field("teamChest", self.teamChest);
    field("instantShowDown", self.instantShowDown);
    field("knightRace", self.knightRace);
    field("spaceRace", self.spaceRace);
    field("parrotServerData", self.parrotServerData);
    field("catServerData", self.catServerData);
    field("chainOfferServerData", self.chainOfferServerData);
    field("nlServerData", self.nlServerData);
    field("squidGame", self.squidGame);
    field("newSquidGame", self.newSquidGame);
    field("medalRaceData", self.medalRaceData);
    field("newMission", self.newMission);
    field("teamsTournament", self.teamsTournament);
  }
};

// One entry of the cohort's list, pairing a level number with its move count. Both are 0 until
// read.
struct LevelConfig {
  int levelNumber = 0;
  int moves = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("levelNumber", self.levelNumber);
    field("moves", self.moves);
  }
};

// Starting moves of some levels for the player's cohort.
struct PellionCohortConfig {
  // A plain list, so nothing here prevents two entries with the same levelNumber or puts them in
  // order.
  std::vector<LevelConfig> levelConfigs;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("levelConfigs", self.levelConfigs);
  }
};

}  // namespace tilvane::server
