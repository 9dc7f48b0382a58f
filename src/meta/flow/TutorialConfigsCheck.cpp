#include "meta/flow/TutorialConfigsCheck.h"

#include <stdexcept>
#include <utility>

#include "app/config/KnightRaceConfig.h"
#include "app/config/LocalizationEntry.h"
#include "meta/map/tasks/MetaConfigs.h"

namespace tilvane::meta {

namespace {

void CheckText(std::vector<std::string>& problems, const std::function<bool(const app::TableEntryReference&)>& hasText,
               const char* field, const app::LocalizationEntry& entry) {
  if (entry.tableEntryReference.key.empty() && entry.defaultValue.empty()) {
    problems.push_back(std::string(field) + ": no text");
  } else if (!entry.tableEntryReference.key.empty() && !hasText(entry.tableEntryReference)) {
    problems.push_back(std::string(field) + ": \"" + entry.tableEntryReference.key + "\" is in no string table");
  } else if (entry.defaultValue.empty()) {
    // The domestic edition shows the record's own text, and a text without it shows nothing in any edition.
    problems.push_back(std::string(field) + ": no domestic text");
  }
}

void Throw(const char* file, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string message = std::string(file) + ":";
  for (const std::string& problem : problems) message += "\n  " + problem;
  throw std::invalid_argument(message);
}

}  // namespace

std::vector<std::string> FindTutorialConfigsProblems(const TutorialConfigs& configs,
                                                     const std::function<bool(const app::TableEntryReference&)>& hasText,
                                                     int mapCount) {
  std::vector<std::string> problems;
  const auto text = [&](const char* field, const app::LocalizationEntry& entry) { CheckText(problems, hasText, field, entry); };
  const auto delay = [&](const char* field, float seconds) {
    if (seconds < 0) problems.push_back(std::string(field) + ": a negative delay");
  };
  const auto& level2 = configs.level2Tutorial;
  text("level2Tutorial.step2TutorialText", level2.step2TutorialText);
  text("level2Tutorial.step3TutorialText", level2.step3TutorialText);
  text("level2Tutorial.step4TutorialText", level2.step4TutorialText);
  delay("level2Tutorial.starAnimationDelay", level2.starAnimationDelay);
  delay("level2Tutorial.beforeVariationsDelay", level2.beforeVariationsDelay);
  delay("level2Tutorial.beforeVariationsConfirmDelay", level2.beforeVariationsConfirmDelay);
  delay("doTaskButtonTutorialConfig.initialDelay", configs.doTaskButtonTutorialConfig.initialDelay);
  text("playButtonTutorialConfig.text", configs.playButtonTutorialConfig.text);
  delay("playButtonTutorialConfig.initialDelay", configs.playButtonTutorialConfig.initialDelay);
  text("variationTutorialConfig.tutorialText", configs.variationTutorialConfig.tutorialText);
  text("variationTutorialConfig.tutorialStep2Text", configs.variationTutorialConfig.tutorialStep2Text);
  text("foreignVariationTutorialConfig.tutorialText", configs.foreignVariationTutorialConfig.tutorialText);
  text("foreignVariationTutorialConfig.tutorialStep2Text", configs.foreignVariationTutorialConfig.tutorialStep2Text);
  const auto& powerUps = configs.powerUpTutorialsConfig;
  text("powerUpTutorialsConfig.usePowerUpText", powerUps.usePowerUpText);
  text("powerUpTutorialsConfig.bombTutorialText", powerUps.bombTutorialText);
  text("powerUpTutorialsConfig.rainbowTutorialText", powerUps.rainbowTutorialText);
  text("powerUpTutorialsConfig.doubleRocketTutorialText", powerUps.doubleRocketTutorialText);
  text("taskListButtonTutorialConfig.text", configs.taskListButtonTutorialConfig.text);
  delay("taskListButtonTutorialConfig.initialDelay", configs.taskListButtonTutorialConfig.initialDelay);
  text("instantShowDownTutorialConfig.step1Text", configs.instantShowDownTutorialConfig.step1Text);
  text("instantShowDownTutorialConfig.step2Text", configs.instantShowDownTutorialConfig.step2Text);
  const auto& nl = configs.nlTutorialConfig;
  for (const auto& [field, entry] : {std::pair{"nlTutorialConfig.step1Text", &nl.step1Text}, {"nlTutorialConfig.step2Text", &nl.step2Text},
                                     {"nlTutorialConfig.step3Text", &nl.step3Text}, {"nlTutorialConfig.step4Text", &nl.step4Text},
                                     {"nlTutorialConfig.step5Text", &nl.step5Text}, {"nlTutorialConfig.step6Text", &nl.step6Text},
                                     {"nlTutorialConfig.step7Text", &nl.step7Text}, {"nlTutorialConfig.step8Text", &nl.step8Text}})
    text(field, *entry);
  const auto& maps = configs.mapsTutorialConfig;
  text("mapsTutorialConfig.step1Text", maps.step1Text);
  text("mapsTutorialConfig.step2Text", maps.step2Text);
  text("mapsTutorialConfig.part2Step1Text", maps.part2Step1Text);
  if (maps.part2MapIndex < 0 || maps.part2MapIndex >= mapCount)
    problems.push_back("mapsTutorialConfig.part2MapIndex: " + std::to_string(maps.part2MapIndex) + " is not one of the " +
                       std::to_string(mapCount) + " maps");
  return problems;
}

void CheckTutorialConfigs(const TutorialConfigs& configs,
                          const std::function<bool(const app::TableEntryReference&)>& hasText, int mapCount) {
  Throw(TutorialConfigsFile, FindTutorialConfigsProblems(configs, hasText, mapCount));
}

void CheckRaceTutorialConfig(const char* file, const app::KnightRaceTutorial& config,
                             const std::function<bool(const app::TableEntryReference&)>& hasText) {
  std::vector<std::string> problems;
  CheckText(problems, hasText, "tutorialConfig.firstStepText", config.firstStepText);
  CheckText(problems, hasText, "tutorialConfig.secondStepText", config.secondStepText);
  Throw(file, problems);
}

}  // namespace tilvane::meta
