// The team feature's tunable values, authored in assets/config/teams/TeamConfig.json and bound as one
// instance (TeamScriptableObjectsInstaller). A record made in code holds the start values of a new asset;
// the shipped file sets real ones, and TeamConfigAssets refuses a file whose values the screens cannot use.
#pragma once
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "app/config/ShopItem.h"
#include "app/config/TimeStruct.h"
#include "platform/json/JsonRecord.h"
#include "teams/state/TeamGeneralServerData.h"
#include "teams/state/TeamTab.h"

namespace tilvane::teams {

// Public fields let the JSON record below fill the values, while other code can read them through
// the const accessors. A new value needs a field here and a line in the record, or the file cannot
// set it. Rules on a single number stand in the record; rules that compare fields or exclude
// particular tabs stand in TeamConfigAssets.
struct TeamConfig {
  // The level is inclusive: TeamMetaWorldManager tests with >=, so at 36 a player on level 36
  // qualifies. If it is above increaseLevelStep it must be a multiple of it; 36 with a step of 50
  // is accepted because it is not above the step.
  int minLevelTeamEntry = 36;
  int teamPreActivationLevel = 0;
  int maxTeamMemberCount = 20;
  int teamCreationCost = 120;
  // Must stay above 0, since TeamConfigAssets uses it as the divisor of a remainder.
  int increaseLevelStep = 50;
  int teamNameCharacterLimit = 50;
  int teamDescriptionCharacterLimit = 50;
  int teamChatMessageKeyboardLimit = 200;
  // The start value 0 is refused on loading, so the file has to set this. TeamLoadingManager
  // passes it to the full-screen overlay.
  float teamNetworkTimeOut = 0;  // seconds
  // Read through ChatHistoryMessageCount; a loaded file must give at least 1.
  int messageCount = 0;
  // Held apart from TeamAvatarsConfig.defaultAvatarId, which is the one FromServerText falls back
  // to. Loading checks only that this one is not negative.
  int defaultAvatarId = 0;
  app::LocalizationEntry localizedStringPublicTeamType;
  app::LocalizationEntry localizedStringPrivateTeamType;
  app::LocalizationEntry localizedStringAdminUserType;
  app::LocalizationEntry localizedStringNormalUserType;
  app::LocalizationEntry localizedStringGuestUser;
  // None is only the start value of these four tabs. Loading refuses None and Inbox for each of
  // them, so the file has to name a real page four times.
  TeamTab defaultPreJoinTeamTab = TeamTab::None;
  TeamTab defaultPreJoinTeamTabFallBack = TeamTab::None;
  TeamTab defaultPostJoinTeamTab = TeamTab::None;
  TeamTab defaultPostJoinTeamTabFallBack = TeamTab::None;
  std::vector<app::ShopItem> seasonPassReward;
  std::vector<app::ShopItem> rewardPassReward;
  std::vector<app::ShopItem> lifeDonationReward;
  // The start value 0 does not pass loading, which asks for at least 1.
  int maxLifeDonationCount = 0;
  app::TimeStruct lifeRequestInterval;
  // The donated lives of a new player's team record.
  std::vector<DonatedLifeRecordData> defaultDonatedLivesOnGameStart;

  int MinLevelTeamEntry() const { return minLevelTeamEntry; }
  int TeamPreActivationLevel() const { return teamPreActivationLevel; }
  int MaxTeamMemberCount() const { return maxTeamMemberCount; }
  int TeamCreationCost() const { return teamCreationCost; }
  int IncreaseLevelStep() const { return increaseLevelStep; }
  int TeamNameCharacterLimit() const { return teamNameCharacterLimit; }
  int TeamDescriptionCharacterLimit() const { return teamDescriptionCharacterLimit; }
  int TeamChatMessageKeyboardLimit() const { return teamChatMessageKeyboardLimit; }
  float TeamNetworkTimeOut() const { return teamNetworkTimeOut; }
  // The field, and so the JSON key, is named messageCount.
  int ChatHistoryMessageCount() const { return messageCount; }
  int DefaultAvatarId() const { return defaultAvatarId; }
  const app::LocalizationEntry& LocalizedStringPublicTeamType() const { return localizedStringPublicTeamType; }
  const app::LocalizationEntry& LocalizedStringPrivateTeamType() const { return localizedStringPrivateTeamType; }
  const app::LocalizationEntry& LocalizedStringAdminUserType() const { return localizedStringAdminUserType; }
  const app::LocalizationEntry& LocalizedStringNormalUserType() const { return localizedStringNormalUserType; }
  const app::LocalizationEntry& LocalizedStringGuestUser() const { return localizedStringGuestUser; }
  // TeamGeneralData starts from this tab and returns to it after each read of the requested one.
  TeamTab DefaultPreJoinTab() const { return defaultPreJoinTeamTab; }
  TeamTab DefaultPreJoinTeamTabFallBack() const { return defaultPreJoinTeamTabFallBack; }
  TeamTab DefaultPostJoinTab() const { return defaultPostJoinTeamTab; }
  TeamTab DefaultPostJoinTeamTabFallBack() const { return defaultPostJoinTeamTabFallBack; }
  const std::vector<app::ShopItem>& SeasonPassReward() const { return seasonPassReward; }
  const std::vector<app::ShopItem>& RewardPassReward() const { return rewardPassReward; }
  const std::vector<app::ShopItem>& LifeDonationReward() const { return lifeDonationReward; }
  int MaxLifeDonationCount() const { return maxLifeDonationCount; }
  const app::TimeStruct& LifeRequestInterval() const { return lifeRequestInterval; }
  const std::vector<DonatedLifeRecordData>& DefaultDonatedLivesOnGameStart() const {
    return defaultDonatedLivesOnGameStart;
  }
};

// Hands each field to the visitor f with its JSON key and, where given, a check on that value
// alone. The strings are the keys in the authored file, so renaming one means changing the file as
// well.
TILVANE_JSON_RECORD(TeamConfig) {
  using json::Check;
  // NonNegative lets 0 through, which sets no lower bound on the player's level.
  f("minLevelTeamEntry", r.minLevelTeamEntry, Check::NonNegative);
  f("teamPreActivationLevel", r.teamPreActivationLevel, Check::NonNegative);
  f("maxTeamMemberCount", r.maxTeamMemberCount, Check::Positive);
  f("teamCreationCost", r.teamCreationCost, Check::NonNegative);
  f("increaseLevelStep", r.increaseLevelStep, Check::Positive);
  f("teamNameCharacterLimit", r.teamNameCharacterLimit, Check::NonNegative);
  f("teamDescriptionCharacterLimit", r.teamDescriptionCharacterLimit, Check::NonNegative);
  f("teamChatMessageKeyboardLimit", r.teamChatMessageKeyboardLimit, Check::NonNegative);
  // This check covers a value written in the file; a missing one is caught by TeamConfigAssets
  // after reading.
  f("teamNetworkTimeOut", r.teamNetworkTimeOut, Check::Positive);
  // Zero passes here and is refused later by TeamConfigAssets, as it is for maxLifeDonationCount.
  f("messageCount", r.messageCount, Check::NonNegative);
  f("defaultAvatarId", r.defaultAvatarId, Check::NonNegative);
  f("localizedStringPublicTeamType", r.localizedStringPublicTeamType);
  f("localizedStringPrivateTeamType", r.localizedStringPrivateTeamType);
  f("localizedStringAdminUserType", r.localizedStringAdminUserType);
  f("localizedStringNormalUserType", r.localizedStringNormalUserType);
  f("localizedStringGuestUser", r.localizedStringGuestUser);
  // The four tabs carry no check here; CheckDefaultTab in TeamConfigAssets rules out None and
  // Inbox.
  f("defaultPreJoinTeamTab", r.defaultPreJoinTeamTab);
  f("defaultPreJoinTeamTabFallBack", r.defaultPreJoinTeamTabFallBack);
  f("defaultPostJoinTeamTab", r.defaultPostJoinTeamTab);
  f("defaultPostJoinTeamTabFallBack", r.defaultPostJoinTeamTabFallBack);
  f("seasonPassReward", r.seasonPassReward);
  f("rewardPassReward", r.rewardPassReward);
  f("lifeDonationReward", r.lifeDonationReward);
  f("maxLifeDonationCount", r.maxLifeDonationCount, Check::NonNegative);
  f("lifeRequestInterval", r.lifeRequestInterval);
  f("defaultDonatedLivesOnGameStart", r.defaultDonatedLivesOnGameStart);
}

}  // namespace tilvane::teams
