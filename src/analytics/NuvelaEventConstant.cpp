/*
 * Builds the table of tutorial steps from two constant lists: the names, whose position gives the
 * step number, and the numbers of the steps that run on the map. The table is made once and then
 * shared by reference.
 */
#include "analytics/NuvelaEventConstant.h"

#include <algorithm>
#include <array>
#include <string>

namespace tilvane::analytics {

namespace {

// Position is meaning: the name at index i belongs to step i + 1. Inserting a name renumbers the
// steps behind it and calls for matching changes in MetaSteps; a list shorter than the array's
// size would leave null names at its end.
constexpr std::array<const char*, 54> StepNames = {
    "core_level1_tutorial1", "core_level1_tutorial2", "tasklist_button", "doit_button", "door_3variation",
    "door_confirm_button", "core_level2_tutorial1", "core_level2_tutorial2", "core_level2_tutorial3",
    "core_level2_tutorial4", "doit_button_hint", "name_typing", "name_registering", "core_level3_tutorial1",
    "core_level3_tutorial2", "core_level3_tutorial3", "core_level3_tutorial4", "core_level3_tutorial5",
    "core_level4_tutorial1", "core_level4_tutorial2", "core_level4_tutorial3", "core_level4_tutorial4",
    "core_level4_tutorial5", "core_level5_tutorial1", "core_level5_tutorial2", "core_level5_tutorial3",
    "core_level6_tutorial1", "core_level6_tutorial2", "core_level6_tutorial3", "core_level6_tutorial4",
    "core_level6_tutorial5", "core_level8_tutorial1", "play_button_hint", "core_level9_tutorial1",
    "core_level9_tutorial2", "tasklist_hint", "swing_variation_tutorial", "core_level12_tutorial",
    "level15_tutorial", "level17_tutorial", "level18_tutorial", "level21_tutorial1", "level21_tutorial2",
    "level21_tutorial3", "level22_tutorial", "level27_tutorial1", "level27_tutorial2", "level31_tutorial1",
    "level36_tutorial1", "level36_tutorial2", "level41_tutorial", "level51_tutorial", "level91_tutorial",
    "level131_tutorial1"};

// The steps that run on the map; every other step runs inside a level.
constexpr std::array<int, 14> MetaSteps = {3, 4, 5, 6, 11, 12, 13, 33, 36, 37, 39, 40, 41, 42};

// Step 3, for example, gets the name at index 2, tasklist_button, and the source meta because 3 is
// in MetaSteps; step 1 is not and becomes core.
std::map<int, analytics::TutorialStepAnalyticData> BuildTable() {
  std::map<int, analytics::TutorialStepAnalyticData> table;
  for (int step = 1; step <= static_cast<int>(StepNames.size()); ++step) {
    const bool meta = std::find(MetaSteps.begin(), MetaSteps.end(), step) != MetaSteps.end();
    table.emplace(step, analytics::TutorialStepAnalyticData{step, StepNames[step - 1], meta ? "meta" : "core"});
  }
  return table;
}

}  // namespace

const std::map<int, analytics::TutorialStepAnalyticData>& NuvelaEventConstant::TutorialStepAnalyticData() {
  // A function-local static is initialised once even with concurrent first calls, and the returned
  // reference stays valid until the program ends.
  static const std::map<int, analytics::TutorialStepAnalyticData> table = BuildTable();
  return table;
}

}  // namespace tilvane::analytics
