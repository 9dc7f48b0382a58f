// The lucky wheel: a wheel per step with weighted fields and free spins.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "app/config/TimeStruct.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes the wheel as nested records: steps hold fields, and a field carries a single item, a
// list of weighted chest contents and custom texts. The visitors reject negative prices and
// weights, while CheckRecord looks at the finished structure for empty lists.
enum class FieldType { Resource = 0, Chest = 1, Custom = 2 };

struct ChestItem {
  std::vector<ShopItem> chestItems;
  // A weight rather than a percentage: the check only asks for 0 or more, and nothing requires the
  // weights of a list to add up to 100.
  int probability = 0;
};

TILVANE_JSON_RECORD(ChestItem) {
  f("chestItems", r.chestItems);
  f("probability", r.probability, json::Check::NonNegative);
}

struct LuckyWheelField {
  FieldType fieldType = FieldType::Resource;
  ShopItem item;
  std::vector<ChestItem> chestPossibilities;
  int probability = 0;
  std::string customIconUrl;
  std::string customRewardImageUrl;
  std::string customRewardMessage;
};

TILVANE_JSON_RECORD(LuckyWheelField) {
  f("fieldType", r.fieldType);
  f("item", r.item);
  f("chestPossibilities", r.chestPossibilities);
  f("probability", r.probability, json::Check::NonNegative);
  f("customIconUrl", r.customIconUrl);
  f("customRewardImageUrl", r.customRewardImageUrl);
  f("customRewardMessage", r.customRewardMessage);
}

struct LuckyWheelStep {
  std::string boardSprite;
  int stepPrice = 0;
  std::vector<LuckyWheelField> fields;
};

TILVANE_JSON_RECORD(LuckyWheelStep) {
  f("boardSprite", r.boardSprite);
  f("stepPrice", r.stepPrice, json::Check::NonNegative);
  f("fields", r.fields);
}

struct LuckyWheelConfigs {
  std::vector<LuckyWheelStep> steps;
  TimeStruct freeRechargeTime;
  TimeStruct adRechargeTime;
  int minLevelForActivation = 0;

  // A wheel with no step or a step with no field could never be spun.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const LuckyWheelConfigs& configs) {
    if (configs.steps.empty()) reader.FailAt("steps", "the list is empty");
    // With no steps the loop body never runs, so an empty wheel is reported once. The index is
    // part of the path: an empty third step is reported as "steps[2].fields".
    for (std::size_t i = 0; i < configs.steps.size(); ++i)
      if (configs.steps[i].fields.empty()) reader.FailAt("steps[" + std::to_string(i) + "].fields", "the list is empty");
  }
};

TILVANE_JSON_RECORD(LuckyWheelConfigs) {
  f("steps", r.steps);
  f("freeRechargeTime", r.freeRechargeTime);
  f("adRechargeTime", r.adRechargeTime);
  f("minLevelForActivation", r.minLevelForActivation, json::Check::NonNegative);
}

}  // namespace tilvane::app

// The bounds repeat the first and last FieldType values, so a new enumerator needs the upper one
// raised.
TILVANE_JSON_ENUM_RANGE(tilvane::app::FieldType, 0, 2)
