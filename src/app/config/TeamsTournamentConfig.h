// The teams tournament.
#pragma once
#include <iterator>
#include <string>
#include <vector>

#include "app/config/LeaderboardReward.h"
#include "app/config/ShopItem.h"
#include "app/config/TutorialStepConfig.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Brings together the rewards for teams and players, the reminder setting and a five-step
// tutorial, and checks them as one record. The team reward adds no members to LeaderboardReward;
// its visitor forwards to the base's, so the position range that CheckRecord tests comes from
// there. Tutorial steps are separate named members rather than a list, which is why the check
// gathers them before looping.
struct TeamsTournamentTeamReward : LeaderboardReward {
};

TILVANE_JSON_RECORD(TeamsTournamentTeamReward) {
  VisitLeaderboardReward(f, r);
}

struct TeamsTournamentTutorialConfig {
  TutorialStepConfig step1;
  TutorialStepConfig step2;
  TutorialStepConfig step3;
  TutorialStepConfig step4;
  TutorialStepConfig step5;
  // Extra layout values for the fifth step alone, kept beside step5 because the shared
  // TutorialStepConfig has no members for them.
  float step5ArrowAngle = 0.0f;
  engine::Vector2 step5ArrowOffset;
  engine::Vector2 step5InfoPadding;
  engine::Vector2 step5TargetOffset;
};

TILVANE_JSON_RECORD(TeamsTournamentTutorialConfig) {
  f("step1", r.step1);
  f("step2", r.step2);
  f("step3", r.step3);
  f("step4", r.step4);
  f("step5", r.step5);
  f("step5ArrowAngle", r.step5ArrowAngle);
  f("step5ArrowOffset", r.step5ArrowOffset);
  f("step5InfoPadding", r.step5InfoPadding);
  f("step5TargetOffset", r.step5TargetOffset);
}

struct TeamsTournamentConfig {
  std::vector<TeamsTournamentTeamReward> teamRewards;
  std::vector<ShopItem> playersRewards;
  int teamRewardCoefficient = 1;
  int minimumReminderHours = 0;
  TeamsTournamentTutorialConfig tutorialConfig;

  // A rank range that holds no rank would never pay; a tutorial step without its text would show nothing.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const TeamsTournamentConfig& config) {
    // Equal ends are accepted as a single rank: 1 to 1 passes, 4 to 3 fails. Ranges are checked
    // one at a time, not against each other.
    for (std::size_t i = 0; i < config.teamRewards.size(); ++i)
      if (config.teamRewards[i].minPosition > config.teamRewards[i].maxPosition)
        reader.FailAt("teamRewards[" + std::to_string(i) + "].minPosition", "above its maxPosition");
    const TeamsTournamentTutorialConfig& tutorial = config.tutorialConfig;
    // Holds pointers, so no step is copied. The order matters, because the reported name is built
    // from the index: entry 4 becomes step5.
    const TutorialStepConfig* steps[] = {&tutorial.step1, &tutorial.step2, &tutorial.step3, &tutorial.step4,
                                         &tutorial.step5};
    // Either a localization id or a table key is enough; a step fails only when both are empty.
    for (std::size_t i = 0; i < std::size(steps); ++i)
      if (steps[i]->text.localizationId.empty() && steps[i]->text.tableEntryReference.key.empty())
        reader.FailAt("tutorialConfig.step" + std::to_string(i + 1) + ".text", "the text is missing");
  }
};

TILVANE_JSON_RECORD(TeamsTournamentConfig) {
  f("teamRewards", r.teamRewards);
  f("playersRewards", r.playersRewards);
  f("teamRewardCoefficient", r.teamRewardCoefficient, json::Check::NonNegative);
  f("minimumReminderHours", r.minimumReminderHours, json::Check::NonNegative);
  f("tutorialConfig", r.tutorialConfig);
}

}  // namespace tilvane::app
