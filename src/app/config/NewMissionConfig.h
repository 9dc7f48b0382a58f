// The new mission event by cohort: mission sets with a main target and reward steps.
#pragma once
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "app/config/CoreLevelContext.h"
#include "board/model/data/BeadColor.h"
#include "board/model/data/ExplosionType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes mission sets per cohort, each with one main target and a ladder of scored reward
// steps. A caller with a cohort row asks GetSet for a set by id and always receives one, because
// the row carries its own fallback set. CheckRecord walks every row and every set, the fallback
// included, so code that climbs a ladder can count on at least one step and on strictly rising
// targets.
enum class NewMissionTargetType { CollectExplosion = 0, CollectBead = 1 };

// The target type tells which of the next two fields matters: explosionType for CollectExplosion,
// beadColor for CollectBead. Both are read in either case, and the idle one can stay None.
struct NewMissionMainTarget {
  NewMissionTargetType targetType = NewMissionTargetType::CollectExplosion;
  board::ExplosionType explosionType = board::ExplosionType::None;
  board::BeadColor beadColor = board::BeadColor::None;
  std::string hudProgressBarIcon;
  LocalizationEntry hintBubbleText;
};

TILVANE_JSON_RECORD(NewMissionMainTarget) {
  f("targetType", r.targetType);
  f("explosionType", r.explosionType);
  f("beadColor", r.beadColor);
  f("hudProgressBarIcon", r.hudProgressBarIcon);
  f("hintBubbleText", r.hintBubbleText);
}

// `isChest` tells a chest from a plain reward, yet all fields are read whatever its value, so test
// the flag rather than whether `chestRewards` is empty.
struct NewMissionReward {
  ShopItem reward;
  bool isChest = false;
  std::string closedChestImage;
  std::string openedChestImage;
  std::vector<ShopItem> chestRewards;
};

TILVANE_JSON_RECORD(NewMissionReward) {
  f("reward", r.reward);
  f("isChest", r.isChest);
  f("closedChestImage", r.closedChestImage);
  f("openedChestImage", r.openedChestImage);
  f("chestRewards", r.chestRewards);
}

struct NewMissionRewardStep {
  // Since targets may not be negative and must rise strictly, 0 can occur only in the first step.
  int targetScore = 0;
  NewMissionReward reward;
};

TILVANE_JSON_RECORD(NewMissionRewardStep) {
  f("targetScore", r.targetScore, json::Check::NonNegative);
  f("reward", r.reward);
}

struct NewMissionSet {
  std::string id;
  NewMissionMainTarget mainTarget;
  std::vector<NewMissionRewardStep> rewardSteps;
};

TILVANE_JSON_RECORD(NewMissionSet) {
  f("id", r.id);
  f("mainTarget", r.mainTarget);
  f("rewardSteps", r.rewardSteps);
}

struct NewMissionCohortConfig : CohortEntity {
  int unlockLevel = 0;
  std::vector<CoreLevelContext> activeCoreContexts;
  std::vector<NewMissionSet> missionsSets;
  NewMissionSet defaultSet;  // used when the chosen set id matches no set

  // The first set with the id wins. The result refers to a set inside this row, so it must not
  // outlive the row or a change to `missionsSets`.
  const NewMissionSet& GetSet(const std::string& id) const {
    for (const NewMissionSet& set : missionsSets)
      if (set.id == id) return set;
    return defaultSet;
  }
};

TILVANE_JSON_RECORD(NewMissionCohortConfig) {
  VisitCohortEntity(f, r);
  f("unlockLevel", r.unlockLevel, json::Check::NonNegative);
  f("activeCoreContexts", r.activeCoreContexts);
  f("missionsSets", r.missionsSets);
  f("defaultSet", r.defaultSet);
}

struct NewMissionConfig {
  std::vector<NewMissionCohortConfig> cohorts;

  // A row for the default cohort; every set has a step; targets rise strictly along a set's ladder.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const NewMissionConfig& config) {
    bool hasDefault = false;
    for (std::size_t c = 0; c < config.cohorts.size(); ++c) {
      const NewMissionCohortConfig& row = config.cohorts[c];
      // Accumulates over the rows, so one default row anywhere is enough and a later ordinary row
      // does not reset it.
      hasDefault = hasDefault || row.useInDefaultCohort;
      const std::string at = "cohorts[" + std::to_string(c) + "]";
      // The fallback set is held to the same rules because GetSet can return it. A row that leaves
      // it without steps is reported even if all its listed sets are complete.
      CheckSet(reader, at + ".defaultSet", row.defaultSet);
      for (std::size_t s = 0; s < row.missionsSets.size(); ++s)
        CheckSet(reader, at + ".missionsSets[" + std::to_string(s) + "]", row.missionsSets[s]);
    }
    // Can be decided only after all rows are seen. An empty cohort list ends up here too.
    if (!hasDefault) reader.FailAt("cohorts", "no row is for the default cohort (useInDefaultCohort)");
  }

 private:
  // CheckRecord can call this by its bare name because it is defined inside the class; moved
  // outside, it would have to write NewMissionConfig::CheckSet.
  template <class Reader>
  static void CheckSet(Reader& reader, const std::string& at, const NewMissionSet& set) {
    if (set.rewardSteps.empty()) reader.FailAt(at + ".rewardSteps", "the set has no step");
    // Starts at 1 so that i - 1 is valid, and does nothing for zero or one step. Each target is
    // compared with its direct predecessor: for 10, 20, 20, 30 only index 2 fails, since 20 <= 20
    // while 30 > 20.
    for (std::size_t i = 1; i < set.rewardSteps.size(); ++i)
      if (set.rewardSteps[i].targetScore <= set.rewardSteps[i - 1].targetScore)
        reader.FailAt(at + ".rewardSteps[" + std::to_string(i) + "].targetScore",
                      "the targets do not rise strictly");
  }
};

TILVANE_JSON_RECORD(NewMissionConfig) {
  f("cohorts", r.cohorts);
}

}  // namespace tilvane::app

// Spans the two enumerator values, 0 and 1, and must grow with the enum.
TILVANE_JSON_ENUM_RANGE(tilvane::app::NewMissionTargetType, 0, 1)
