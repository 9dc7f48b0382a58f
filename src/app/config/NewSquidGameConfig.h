// The newer mission league: leagues by score, a daily bar and mission sets per day.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/SquidGameConfig.h"
#include "app/config/TournamentSpecs.h"
#include "app/config/TutorialStepConfig.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Holds the settings of a scored mission event and the checks made on them when they are read from
// JSON. Each struct is plain data with defaults, and the record beside it ties every field to a
// JSON key, so a new field needs a line in both. The top-level config nests the others and keeps
// the missions in one catalogue, to which the mission sets refer by position. Rules that span
// several fields live in its CheckRecord: valid mission positions, and score leagues that rise
// without overlap.
enum class SquidLeagueType { None = 0, Bronze = 1, Silver = 2, Golden = 3 };

struct NewSquidGameLeague {
  // CheckRecord treats both ends as part of the league: the next league must start above this
  // one's maxScore, so no score belongs to two leagues.
  int minScore = 0;
  int maxScore = 0;
  std::string mainPopupProgressBarBackGround;
  LocalizationEntry leftSideOfProgressBarText;
  LocalizationEntry rightSideOfProgressBarText;
  SquidLeagueType leagueType = SquidLeagueType::None;
};

TILVANE_JSON_RECORD(NewSquidGameLeague) {
  f("minScore", r.minScore);
  f("maxScore", r.maxScore);
  f("mainPopupProgressBarBackGround", r.mainPopupProgressBarBackGround);
  f("leftSideOfProgressBarText", r.leftSideOfProgressBarText);
  f("rightSideOfProgressBarText", r.rightSideOfProgressBarText);
  f("leagueType", r.leagueType);
}

struct NewSquidGameDailyProgressBarConfig {
  int rewardCount = 0;
  int neededDailyScore = 0;
};

TILVANE_JSON_RECORD(NewSquidGameDailyProgressBarConfig) {
  f("rewardCount", r.rewardCount, json::Check::NonNegative);
  f("neededDailyScore", r.neededDailyScore, json::Check::NonNegative);
}

struct MissionSet {
  // Positions in the config's missions list, counted from 0. Reordering or removing missions there
  // changes what these numbers mean.
  std::vector<int> missionSet;
};

TILVANE_JSON_RECORD(MissionSet) {
  f("missionSet", r.missionSet);
}

struct NewSquidGameTutorialConfig {
  LocalizationEntry iconStepText;
  engine::Vector2 iconStepTextPosition;
  float iconStepArrowAngle = 0.0f;
  engine::Vector2 iconStepArrowOffset;
  TutorialStepConfig step1;
  TutorialStepConfig step2;
  TutorialStepConfig step4;
  TutorialStepConfig step4Half;
  TutorialStepConfig step5;
  TutorialStepConfig step6;
};

TILVANE_JSON_RECORD(NewSquidGameTutorialConfig) {
  f("iconStepText", r.iconStepText);
  f("iconStepTextPosition", r.iconStepTextPosition);
  f("iconStepArrowAngle", r.iconStepArrowAngle);
  f("iconStepArrowOffset", r.iconStepArrowOffset);
  f("step1", r.step1);
  f("step2", r.step2);
  f("step4", r.step4);
  f("step4Half", r.step4Half);
  f("step5", r.step5);
  f("step6", r.step6);
}

struct NewSquidGameConfig {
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
  int numberOfSimultaneousMissions = 3;
  std::string defaultRewardId;
  std::vector<NewSquidGameLeague> leagues;
  NewSquidGameDailyProgressBarConfig dailyProgressBar;
  std::vector<MissionSet> missionSets;
  NewSquidGameTutorialConfig tutorialConfig;

  // The leagues rise: each range is in order and starts above the one before.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const NewSquidGameConfig& config) {
    CheckMissions(reader, config.missions);
    // With five missions the valid positions are 0 to 4; a 5 in the third set is reported at
    // missionSets[2].missionSet. An empty set passes, and so does a mission repeated within a set.
    for (std::size_t set = 0; set < config.missionSets.size(); ++set)
      for (int index : config.missionSets[set].missionSet)
        if (index < 0 || static_cast<std::size_t>(index) >= config.missions.size())
          reader.FailAt("missionSets[" + std::to_string(set) + "].missionSet", "names a mission the catalogue does not hold");
    // Comparing neighbours is enough to order the whole list once each range is itself in order.
    // Leagues 0-99 and 100-199 pass, while 0-100 and 100-200 fail because 100 <= 100. Gaps between
    // leagues pass, as does an empty list.
    for (std::size_t i = 0; i < config.leagues.size(); ++i) {
      const auto& league = config.leagues[i];
      if (league.minScore > league.maxScore) reader.FailAt("leagues", "a league's minScore is above its maxScore");
      // The i > 0 test comes first because the first league has no predecessor and i - 1 would
      // wrap around.
      if (i > 0 && league.minScore <= config.leagues[i - 1].maxScore)
        reader.FailAt("leagues", "the leagues are not in rising order of score");
    }
  }
};

TILVANE_JSON_RECORD(NewSquidGameConfig) {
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
  f("numberOfSimultaneousMissions", r.numberOfSimultaneousMissions, json::Check::Positive);
  f("defaultRewardId", r.defaultRewardId);
  f("leagues", r.leagues);
  f("dailyProgressBar", r.dailyProgressBar);
  f("missionSets", r.missionSets);
  f("tutorialConfig", r.tutorialConfig);
}

}  // namespace tilvane::app

// The bounds are the first and last enumerators, so a league type added after Golden needs the
// upper one raised too.
TILVANE_JSON_ENUM_RANGE(tilvane::app::SquidLeagueType, 0, 3)
