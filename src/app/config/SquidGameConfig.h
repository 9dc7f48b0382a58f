// The older mission league: missions, league points, rank prizes and the tournament.
#pragma once
#include <string>
#include <vector>

#include "app/config/LeaderboardReward.h"
#include "app/config/LocalizedFields.h"
#include "app/config/PowerUpType.h"
#include "app/config/TournamentSpecs.h"
#include "app/config/TutorialStepConfig.h"
#include "board/model/data/BeadColor.h"
#include "board/model/data/ExplosionType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes a mission league as plain data: the missions with their targets and points, the
// rewards, the tournament's settings, the invitation texts and a tutorial. SquidGameConfig is the
// root, and its visitor reaches the other records through its fields. Apart from the per-field
// checks on some numbers, the records here do not compare one field with another, so code that
// uses them has to allow for combinations that do not fit together.
enum class SquidGameMissionType { InvitationMessage = 1, Instagram = 2, WinsInARow = 3, Wins = 4, CollectBeads = 5, UsePowerUps = 6, InvitationCode = 7, CollectCoins = 8, CatEvent = 9, ProgressiveDiscountStep = 10, SeasonPassStep = 12, LevelPlay = 21 };

enum class SquidGameMissionCardColor { Yellow = 0, Pink = 1 };

// Type, target number, bead colour, explosive and power-up identify the mission's saved progress.
struct SquidGameMission {
  // The enumeration has no member with the value 0, so a zeroed field would hold no mission type;
  // the explicit default names a real one.
  SquidGameMissionType type = SquidGameMissionType::Wins;
  LocalizationEntry localizedTitle;
  LocalizationEntry localizedButtonLabel;
  LocalizationEntry localizedDescription;
  std::string icon;
  // Read independently of isInfinite and isStaticInfiniteMission: a record with both isStatic and
  // isInfinite true still has isStaticInfiniteMission false unless that key is set too.
  bool isStatic = false;
  bool isInfinite = false;
  bool disappearWhenDone = false;
  int targetAmount = 0;
  int targetNumber = 0;
  int rewardPoints = 0;
  int infiniteMissionStepSize = 0;
  board::BeadColor beadColor = board::BeadColor::None;
  board::ExplosionType explosionType = board::ExplosionType::None;
  PowerUpType powerUpType = PowerUpType::None;
  SquidGameMissionCardColor cardColor = SquidGameMissionCardColor::Yellow;
  bool openCoreGameOnClick = false;
  bool isStaticInfiniteMission = false;
  int missionId = 0;
};

TILVANE_JSON_RECORD(SquidGameMission) {
  f("type", r.type);
  f("localizedTitle", r.localizedTitle);
  f("localizedButtonLabel", r.localizedButtonLabel);
  f("localizedDescription", r.localizedDescription);
  f("icon", r.icon);
  f("isStatic", r.isStatic);
  f("isInfinite", r.isInfinite);
  f("disappearWhenDone", r.disappearWhenDone);
  f("targetAmount", r.targetAmount, json::Check::NonNegative);
  // Takes negative numbers, unlike targetAmount above: -1 passes here but fails the NonNegative
  // check there.
  f("targetNumber", r.targetNumber);
  f("rewardPoints", r.rewardPoints, json::Check::NonNegative);
  // Zero passes this check, so code that divides by the step size must handle 0 first.
  f("infiniteMissionStepSize", r.infiniteMissionStepSize, json::Check::NonNegative);
  f("beadColor", r.beadColor);
  f("explosionType", r.explosionType);
  f("powerUpType", r.powerUpType);
  f("cardColor", r.cardColor);
  f("openCoreGameOnClick", r.openCoreGameOnClick);
  f("isStaticInfiniteMission", r.isStaticInfiniteMission);
  f("missionId", r.missionId);
}

struct SquidGameLeaderboardReward : LeaderboardTournamentReward {
  std::string rewardId;
  std::string infoPopupPrizeImage;
  std::string startPopupPrizeImage;
  std::string hudIConPrizeImage;
  bool hasDefinitePrizeSubTitle = false;
};

TILVANE_JSON_RECORD(SquidGameLeaderboardReward) {
  // The base reward's fields come in through this call; the lines after it add only the fields
  // declared in this struct.
  VisitLeaderboardTournamentReward(f, r);
  f("rewardId", r.rewardId);
  f("infoPopupPrizeImage", r.infoPopupPrizeImage);
  f("startPopupPrizeImage", r.startPopupPrizeImage);
  // The key repeats the field's unusual capital C, and must stay the same as the key in the
  // authored JSON even if the field is renamed.
  f("hudIConPrizeImage", r.hudIConPrizeImage);
  f("hasDefinitePrizeSubTitle", r.hasDefinitePrizeSubTitle);
}

// The steps are five named fields, not a list, so a sixth needs both a new field and a new line in
// the visitor.
struct SquidGameTutorialConfig {
  TutorialStepConfig step1;
  TutorialStepConfig step2;
  TutorialStepConfig step3;
  TutorialStepConfig step4;
  TutorialStepConfig step5;
};

TILVANE_JSON_RECORD(SquidGameTutorialConfig) {
  f("step1", r.step1);
  f("step2", r.step2);
  f("step3", r.step3);
  f("step4", r.step4);
  f("step5", r.step5);
}

struct SquidGameConfig {
  // Each of the two levels is checked only against zero; their order is not, so 20 here with 10 in
  // activeMinLevel passes both checks.
  int preActiveMinLevel = 0;
  int activeMinLevel = 0;
  std::vector<SquidGameMission> missions;
  int completeAllMissionsScore = 0;
  std::vector<SquidGameLeaderboardReward> rewards;
  TournamentSpecs tournamentSpecs;
  LocalizationEntry tournamentName;
  std::string invitationMessageTitle;
  std::string invitationMessageText;
  std::string invitationMessageUrl;
  // Neither the length nor the values are checked in this record: an empty list is possible, so
  // test the size before indexing.
  std::vector<int> coefficients;
  int numberOfSimultaneousMissions = 3;
  // Plain text that this record does not match against the rewardId values in rewards; a lookup by
  // it must cope with finding none.
  std::string defaultRewardId;
  SquidGameTutorialConfig squidGameTutorialConfig;
};

TILVANE_JSON_RECORD(SquidGameConfig) {
  f("preActiveMinLevel", r.preActiveMinLevel, json::Check::NonNegative);
  f("activeMinLevel", r.activeMinLevel, json::Check::NonNegative);
  f("missions", r.missions);
  f("completeAllMissionsScore", r.completeAllMissionsScore, json::Check::NonNegative);
  f("rewards", r.rewards);
  f("tournamentSpecs", r.tournamentSpecs);
  f("tournamentName", r.tournamentName);
  f("invitationMessageTitle", r.invitationMessageTitle);
  f("invitationMessageText", r.invitationMessageText);
  f("invitationMessageUrl", r.invitationMessageUrl);
  f("coefficients", r.coefficients);
  // Must be at least 1: a file that sets 0 fails this check, whereas 0 is accepted for the levels
  // and scores above.
  f("numberOfSimultaneousMissions", r.numberOfSimultaneousMissions, json::Check::Positive);
  f("defaultRewardId", r.defaultRewardId);
  f("squidGameTutorialConfig", r.squidGameTutorialConfig);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::SquidGameMissionType, 1, 10)
TILVANE_JSON_ENUM_RANGE(tilvane::app::SquidGameMissionCardColor, 0, 1)
