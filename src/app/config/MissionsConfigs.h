// The step missions.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "app/config/TimeStruct.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes missions as ordered steps, each with a target to reach and the rewards for reaching
// it. MissionsConfigs is the root and keeps the steps apart from the icon and text of each target
// type, so a step refers to its presentation only through the MissionTargetType value that both
// carry. The visitors read the fields, and the enum ranges at the end bound the accepted numbers.
enum class MissionTargetType { PassLevel = 0, PassLevelWithoutLoosing = 1, CollectStar = 2, CollectSeasonPassItem = 3 };

enum class MissionRewardType { Normal = 0, Decoration = 1, Box = 2 };

// Joined to a step by `type`. Uniqueness is not checked, so two entries for one type would both
// load.
struct MissionTargetInfo {
  MissionTargetType type = MissionTargetType::PassLevel;
  std::string iconImage;
  LocalizationEntry localizedString;
};

TILVANE_JSON_RECORD(MissionTargetInfo) {
  f("type", r.type);
  f("iconImage", r.iconImage);
  f("localizedString", r.localizedString);
}

struct MissionStep {
  MissionTargetType missionTargetType = MissionTargetType::PassLevel;
  int targetCount = 0;
  MissionRewardType rewardType = MissionRewardType::Normal;
  std::vector<ShopItem> rewardItems;
  int scenarioNumber = 0;
  std::string scenarioItemImage;
  // This flag, not the contents of the next two fields, tells whether there is an extra reward:
  // both are read either way.
  bool hasExtraReward = false;
  ShopItem extraReward;
  TimeStruct extraRewardTime;
};

TILVANE_JSON_RECORD(MissionStep) {
  f("missionTargetType", r.missionTargetType);
  f("targetCount", r.targetCount, json::Check::NonNegative);
  f("rewardType", r.rewardType);
  f("rewardItems", r.rewardItems);
  f("scenarioNumber", r.scenarioNumber);
  f("scenarioItemImage", r.scenarioItemImage);
  f("hasExtraReward", r.hasExtraReward);
  f("extraReward", r.extraReward);
  f("extraRewardTime", r.extraRewardTime);
}

struct MissionStepTarget {
  MissionTargetType type = MissionTargetType::PassLevel;
  int count = 0;
};

TILVANE_JSON_RECORD(MissionStepTarget) {
  f("type", r.type);
  f("count", r.count, json::Check::NonNegative);
}

struct Mission {
  std::vector<MissionStep> steps;
};

TILVANE_JSON_RECORD(Mission) {
  f("steps", r.steps);
}

struct MissionsConfigs {
  int minUnlockLevelNumber = 0;
  std::vector<MissionTargetInfo> targetInfos;
  std::vector<Mission> missions;
};

TILVANE_JSON_RECORD(MissionsConfigs) {
  f("minUnlockLevelNumber", r.minUnlockLevelNumber, json::Check::NonNegative);
  f("targetInfos", r.targetInfos);
  f("missions", r.missions);
}

}  // namespace tilvane::app

// The bounds are the lowest and highest enumerator values, 0 to 3 here and 0 to 2 below. A new
// enumerator has to raise its upper bound as well.
TILVANE_JSON_ENUM_RANGE(tilvane::app::MissionTargetType, 0, 3)
TILVANE_JSON_ENUM_RANGE(tilvane::app::MissionRewardType, 0, 2)
