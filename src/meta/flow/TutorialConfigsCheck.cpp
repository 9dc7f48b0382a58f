/*
 * Checks tutorial settings and reports every problem found in one go instead of stopping at the
 * first. CheckText appends to a list of messages, and Throw turns a list that is not empty into a
 * single exception. FindTutorialConfigsProblems walks the whole tutorial record and returns its
 * list, which CheckTutorialConfigs passes to Throw. The two other public checks build their own
 * lists from a few texts and end in the same Throw. String tables are reached only through the
 * caller's hasText, and nothing is kept between calls.
 */
#include "meta/flow/TutorialConfigsCheck.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "app/config/KnightRaceConfig.h"
#include "app/config/LocalizationEntry.h"
#include "meta/map/tasks/MetaConfigs.h"

namespace tilvane::meta {

namespace {

// Adds at most one message for an entry, because the cases exclude each other and the first that
// fits wins. An entry with no key but with a default value passes, and hasText is not asked about
// it. An entry with both passes only if hasText finds the key.
void CheckText(std::vector<std::string>& problems, const std::function<bool(const app::TableEntryReference&)>& hasText,
               const char* field, const app::LocalizationEntry& entry) {
  // Both parts have to be empty here; an entry with just one of them goes on to the cases below.
  if (entry.tableEntryReference.key.empty() && entry.defaultValue.empty()) {
    problems.push_back(std::string(field) + ": no text");
  } else if (!entry.tableEntryReference.key.empty() && !hasText(entry.tableEntryReference)) {
    // This case comes before the one for the default value, so an entry with the unknown key "a"
    // and no default is reported once, as being in no string table. The missing default shows up
    // only after the key is put right.
    problems.push_back(std::string(field) + ": \"" + entry.tableEntryReference.key + "\" is in no string table");
  } else if (entry.defaultValue.empty()) {
    // The domestic edition shows the record's own text, and a text without it shows nothing in any edition.
    problems.push_back(std::string(field) + ": no domestic text");
  }
}

// Returns quietly when there is nothing to report, so callers can call it unconditionally as their
// last step. Two problems give a message of three lines: the file name with a colon, then each
// problem indented by two spaces.
void Throw(const char* file, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string message = std::string(file) + ":";
  for (const std::string& problem : problems) message += "\n  " + problem;
  throw std::invalid_argument(message);
}

}  // namespace

// Returns the messages in the order of the checks below, and an empty list means that the settings
// passed. It throws nothing for a bad setting, so a caller can look at the list itself. A field is
// checked only if it is named here, so a new text, delay or index needs its own row. The field
// names are plain strings that the compiler does not compare with the members beside them.
std::vector<std::string> FindTutorialConfigsProblems(const TutorialConfigs& configs,
                                                     const std::function<bool(const app::TableEntryReference&)>& hasText,
                                                     int mapCount) {
  std::vector<std::string> problems;
  // The helpers capture by reference and append to the one list above, so they are usable only
  // within this call.
  const auto text = [&](const char* field, const app::LocalizationEntry& entry) { CheckText(problems, hasText, field, entry); };
  // Zero is accepted as no delay; -0.5 is reported.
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
  // Spelling out std::pair in one element fixes the type of the whole list, and the bare braces of
  // the others convert to it. If no element named the type, it could not be deduced. The entries
  // go in as pointers, so the texts are not copied.
  for (const auto& [field, entry] : {std::pair{"nlTutorialConfig.step1Text", &nl.step1Text}, {"nlTutorialConfig.step2Text", &nl.step2Text},
                                     {"nlTutorialConfig.step3Text", &nl.step3Text}, {"nlTutorialConfig.step4Text", &nl.step4Text},
                                     {"nlTutorialConfig.step5Text", &nl.step5Text}, {"nlTutorialConfig.step6Text", &nl.step6Text},
                                     {"nlTutorialConfig.step7Text", &nl.step7Text}, {"nlTutorialConfig.step8Text", &nl.step8Text}})
    text(field, *entry);
  // Card indexes count as valid from 0 upwards, so -1 is reported. No upper limit is tested, since
  // this function is given the number of maps but not of cards.
  const auto index = [&](const char* field, int value) {
    if (value < 0) problems.push_back(std::string(field) + ": a negative card index");
  };
  using Entry = std::pair<const char*, const app::LocalizationEntry*>;
  // These short names are references into configs, so the tables below point at the caller's own
  // record and copy nothing from it.
  const auto& cat = configs.catEventTutorialsConfig;
  const auto& parrot = configs.parrotEventTutorialsConfig;
  const auto& season = configs.seasonPassTutorialConfig;
  const auto& reward = configs.rewardPassTutorialConfig;
  const auto& wheel = configs.luckyWheelTutorialConfig;
  const auto& clan = configs.clanTournamentTutorialConfig;
  const auto& fashion = configs.fashionGameMetaTutorialConfig;
  const auto& referral = configs.referralTutorialConfig;
  const auto& prize = configs.prizeInBoxTutorialConfig;
  const auto& wardrobe = configs.wardrobeTutorialConfig;
  const auto& preWardrobe = configs.wardrobePreActivationTutorialConfig;
  // Naming the list's type here lets every row be written in bare braces. Each row pairs the path
  // used in the message with the address of the entry it describes, and both have to be changed
  // together, or a problem would be reported under another field's name.
  for (const auto& [field, entry] : std::initializer_list<Entry>{
           {"catEventTutorialsConfig.step1Text", &cat.step1Text}, {"catEventTutorialsConfig.step2Text", &cat.step2Text},
           {"catEventTutorialsConfig.step3Text", &cat.step3Text}, {"catEventTutorialsConfig.step4Text", &cat.step4Text},
           {"catEventTutorialsConfig.step5Text", &cat.step5Text},
           {"parrotEventTutorialsConfig.step1Text", &parrot.step1Text}, {"parrotEventTutorialsConfig.step2Text", &parrot.step2Text},
           {"parrotEventTutorialsConfig.step3Text", &parrot.step3Text}, {"parrotEventTutorialsConfig.step4Text", &parrot.step4Text},
           {"parrotEventTutorialsConfig.step5Text", &parrot.step5Text},
           {"seasonPassTutorialConfig.step1Text", &season.step1Text}, {"seasonPassTutorialConfig.step2Text", &season.step2Text},
           {"seasonPassTutorialConfig.step3Text", &season.step3Text}, {"seasonPassTutorialConfig.step4Text", &season.step4Text},
           {"seasonPassTutorialConfig.step5Text", &season.step5Text}, {"seasonPassTutorialConfig.step6Text", &season.step6Text},
           {"seasonPassTutorialConfig.step7Text", &season.step7Text},
           {"seasonPassTutorialConfig.part2Step1Text", &season.part2Step1Text},
           {"rewardPassTutorialConfig.step1Text", &reward.step1Text}, {"rewardPassTutorialConfig.step2Text", &reward.step2Text},
           {"rewardPassTutorialConfig.step3Text", &reward.step3Text}, {"rewardPassTutorialConfig.step4Text", &reward.step4Text},
           {"luckyWheelTutorialConfig.step1Text", &wheel.step1Text}, {"luckyWheelTutorialConfig.step2Text", &wheel.step2Text},
           {"luckyWheelTutorialConfig.step3Text", &wheel.step3Text}, {"luckyWheelTutorialConfig.step5Text", &wheel.step5Text},
           {"clanTournamentTutorialConfig.step1LocalizedText", &clan.step1LocalizedText},
           {"clanTournamentTutorialConfig.step2LocalizedText", &clan.step2LocalizedText},
           {"clanTournamentTutorialConfig.step3LocalizedText", &clan.step3LocalizedText},
           {"clanTournamentTutorialConfig.step4LocalizedText", &clan.step4LocalizedText},
           {"clanTournamentTutorialConfig.step5LocalizedText", &clan.step5LocalizedText},
           {"fashionGameMetaTutorialConfig.step1Text", &fashion.step1Text},
           {"fashionGameMetaTutorialConfig.step2Text", &fashion.step2Text},
           {"referralTutorialConfig.metaStepText", &referral.metaStepText},
           {"referralTutorialConfig.step1Text", &referral.step1Text}, {"referralTutorialConfig.step2Text", &referral.step2Text},
           {"referralTutorialConfig.step3Text", &referral.step3Text},
           {"prizeInBoxTutorialConfig.step1Text", &prize.step1Text}, {"prizeInBoxTutorialConfig.step2Text", &prize.step2Text},
           {"prizeInBoxTutorialConfig.jesterText", &prize.jesterText},
           {"prizeInBoxTutorialConfig.newStageText", &prize.newStageText},
           {"wardrobeTutorialConfig.step1Text", &wardrobe.step1Text}, {"wardrobeTutorialConfig.step3Text", &wardrobe.step3Text},
           {"wardrobePreActivationTutorialConfig.step1Text", &preWardrobe.step1Text},
           {"wardrobePreActivationTutorialConfig.step2Text", &preWardrobe.step2Text}})
    text(field, *entry);
  // The delays stand apart from the texts because they go through a different test; their messages
  // therefore follow those of all the event texts above.
  delay("parrotEventTutorialsConfig.step2Delay", parrot.step2Delay);
  delay("seasonPassTutorialConfig.part2Step1Delay", season.part2Step1Delay);
  delay("rewardPassTutorialConfig.step4Delay", reward.step4Delay);
  delay("referralTutorialConfig.initialDelay", referral.initialDelay);
  delay("prizeInBoxTutorialConfig.initialDelay", prize.initialDelay);
  delay("wardrobePreActivationTutorialConfig.step1Delay", preWardrobe.step1Delay);
  delay("wardrobePreActivationTutorialConfig.step2Delay", preWardrobe.step2Delay);
  // The values are held as numbers, not pointers, and each row goes through the index test, so
  // several negative indexes give one message each.
  for (const auto& [field, value] : std::initializer_list<std::pair<const char*, int>>{
           {"seasonPassTutorialConfig.step1RewardCardIndex", season.step1RewardCardIndex},
           {"seasonPassTutorialConfig.step2RewardCardIndex", season.step2RewardCardIndex},
           {"seasonPassTutorialConfig.step3RewardCardIndex", season.step3RewardCardIndex},
           {"seasonPassTutorialConfig.step4RewardCardIndex", season.step4RewardCardIndex},
           {"seasonPassTutorialConfig.step5RewardCardIndex", season.step5RewardCardIndex},
           {"seasonPassTutorialConfig.step6CardIndex", season.step6CardIndex},
           {"seasonPassTutorialConfig.part2Step1RewardCardIndex", season.part2Step1RewardCardIndex},
           {"rewardPassTutorialConfig.step1RewardCardIndex", reward.step1RewardCardIndex},
           {"rewardPassTutorialConfig.step2RewardCardIndex", reward.step2RewardCardIndex},
           {"rewardPassTutorialConfig.step4RewardCardIndex", reward.step4RewardCardIndex}})
    index(field, value);
  const auto& maps = configs.mapsTutorialConfig;
  text("mapsTutorialConfig.step1Text", maps.step1Text);
  text("mapsTutorialConfig.step2Text", maps.step2Text);
  text("mapsTutorialConfig.part2Step1Text", maps.part2Step1Text);
  // The index counts from 0: with 5 maps, 0 to 4 pass, while 5 and -1 are reported. With a map
  // count of 0 no index passes, so the caller must know the real count before it runs this check.
  if (maps.part2MapIndex < 0 || maps.part2MapIndex >= mapCount)
    problems.push_back("mapsTutorialConfig.part2MapIndex: " + std::to_string(maps.part2MapIndex) + " is not one of the " +
                       std::to_string(mapCount) + " maps");
  // The maps' messages come last, whatever was found before them, as no earlier check returns
  // early.
  return problems;
}

// The throwing form of the search above: it returns normally only when the list is empty, and
// otherwise raises std::invalid_argument with all the problems under the settings file's name.
void CheckTutorialConfigs(const TutorialConfigs& configs,
                          const std::function<bool(const app::TableEntryReference&)>& hasText, int mapCount) {
  Throw(TutorialConfigsFile, FindTutorialConfigsProblems(configs, hasText, mapCount));
}

// For texts that live outside the tutorial record: the caller supplies the file name and the field
// names that appear in the message. The entry pointers must not be null, because each is
// dereferenced without a test. An empty list of texts passes.
void CheckTutorialTexts(const char* file,
                        std::initializer_list<std::pair<const char*, const app::LocalizationEntry*>> texts,
                        const std::function<bool(const app::TableEntryReference&)>& hasText) {
  std::vector<std::string> problems;
  for (const auto& [field, entry] : texts) CheckText(problems, hasText, field, *entry);
  Throw(file, problems);
}

// Both texts are checked before anything is thrown, so two faulty ones appear in the same message.
// The field names are fixed, which leaves the file name to tell one configuration from another.
void CheckRaceTutorialConfig(const char* file, const app::KnightRaceTutorial& config,
                             const std::function<bool(const app::TableEntryReference&)>& hasText) {
  std::vector<std::string> problems;
  CheckText(problems, hasText, "tutorialConfig.firstStepText", config.firstStepText);
  CheckText(problems, hasText, "tutorialConfig.secondStepText", config.secondStepText);
  Throw(file, problems);
}

}  // namespace tilvane::meta
