// The stored shape of the instant showdown: a one-against-one score match with one simulated rival.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "storage/BotConfig.h"
#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"
#include "storage/BotData.h"

namespace tilvane::storage {

// The numbers are written out because two stored fields of the model have this type: a new mode
// should take an unused number and leave the existing ones as they are.
enum class InstantShowDownGameMode {
  None = 0,
  OutOfCompetition = 1,
  InCompetition = 2,
  ResultMode = 3,
  WinMode = 4,
  LoseMode = 5,
  RewardMode = 6,
};

// One side of the match as the showdown screen shows it.
struct InstantShowDownPlayerData {
  // Has to be asked for, since the constructor below suppresses the implicit one, and the model
  // builds its playerRecord without arguments.
  InstantShowDownPlayerData() = default;
  InstantShowDownPlayerData(std::string displayName, std::string avatarUrl, int score)
      : displayName(std::move(displayName)), avatarUrl(std::move(avatarUrl)), score(score) {}

  std::string displayName;
  std::string avatarUrl;
  int score = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("displayName", self.displayName);
    field("avatarUrl", self.avatarUrl);
    field("score", self.score);
  }
};

// Everything the showdown keeps between runs, with the nested records held by value, so copying
// the model copies the whole match. A new model has no opponent, zero scores and both game states
// at None.
struct InstantShowDownDataModel {
  live_events::LiveEventServerData liveEventServerData;
  live_events::LiveEventClientData liveEventClientData;
  InstantShowDownGameMode instantShowDownGameState = InstantShowDownGameMode::None;
  bool hasOpponent = false;
  // Separate from playerRecord.score, cachedScore and lastSeenScore, and nothing here keeps them
  // equal: setting this to 5 in a new model leaves the other three at 0.
  int playerScore = 0;
  int opponentScore = 0;
  InstantShowDownPlayerData playerRecord;
  int cachedScore = 0;
  int hudCollectiveItems = 0;
  int lastSeenScore = 0;
  std::int64_t matchStartTime = 0;
  std::int64_t resultModeStartTime = 0;
  // A second copy of the state beside instantShowDownGameState. The two start equal, and changing
  // one does not change the other.
  InstantShowDownGameMode lastSeenGameState = InstantShowDownGameMode::None;
  live_events::BotConfig instantShowDownBot;
  BotData instantShowDownBotData;
  bool isTutorialDone = false;

  // Nested records are handed over whole under one name, so the visitor must be able to deal with
  // their types, for example through the Fields of InstantShowDownPlayerData.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("liveEventServerData", self.liveEventServerData);
    field("liveEventClientData", self.liveEventClientData);
    field("instantShowDownGameState", self.instantShowDownGameState);
    field("hasOpponent", self.hasOpponent);
    field("playerScore", self.playerScore);
    field("opponentScore", self.opponentScore);
    field("playerRecord", self.playerRecord);
    field("cachedScore", self.cachedScore);
    field("hudCollectiveItems", self.hudCollectiveItems);
    field("lastSeenScore", self.lastSeenScore);
    field("matchStartTime", self.matchStartTime);
    field("resultModeStartTime", self.resultModeStartTime);
    field("lastSeenGameState", self.lastSeenGameState);
    field("instantShowDownBot", self.instantShowDownBot);
    field("instantShowDownBotData", self.instantShowDownBotData);
    field("isTutorialDone", self.isTutorialDone);
  }
};

}  // namespace tilvane::storage
