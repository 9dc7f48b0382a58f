/*
 * Checks the validation of tutorial records from two sides. The authored records are run against
 * the shipped string tables in every available language and must give no problem; then single
 * fields are spoiled on a fresh copy and the check must throw with the file and the field in its
 * message. Whether a text exists is decided by a predicate passed in, which lets a case use the
 * real tables, accept everything or refuse one key. The races' own records go through the same two
 * steps with their own check functions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/ConfigAssets.h"
#include "app/config/KnightRaceConfig.h"
#include "app/config/LocalizationEntry.h"
#include "app/config/MedalRaceConfig.h"
#include "app/config/SpaceRaceConfig.h"
#include "app/text/StringDatabase.h"
#include "meta/flow/TutorialConfigsCheck.h"
#include "meta/map/tasks/MetaConfigAssets.h"
#include "meta/map/tasks/MetaConfigs.h"

namespace tilvane::meta {
namespace {

// Accepts every reference, so a case that spoils a delay or an index cannot fail because of a text
// key.
bool AnyText(const app::TableEntryReference&) { return true; }

TEST(TutorialConfigsCheckTest, TheAuthoredRecordsHoldAgainstTheShippedStrings) {
  const auto configs = MetaConfigAssets::Load<TutorialConfigs>();
  const auto strings = app::StringDatabase::Load();
  ASSERT_NE(strings, nullptr);
  for (const app::Locale& locale : strings->AvailableLocales()) {
    SCOPED_TRACE(locale.code);
    strings->SelectLocale(locale.code);
    // The list form returns its findings instead of throwing, and the final 2 is the number of
    // maps the index fields are checked against.
    const auto problems = FindTutorialConfigsProblems(
        configs, [&](const app::TableEntryReference& e) { return strings->GetLocalizedString("Tutorials", e).has_value(); },
        2);
    // The message is built only when the expectation fails, which is when the list has a first
    // entry to show.
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
}

TEST(TutorialConfigsCheckTest, EachBadFieldIsNamedWithTheFile) {
  // The defaults describe the ordinary case, with every text found and two maps. A row overrides
  // them only when its fault needs another predicate or map count.
  struct Case {
    const char* field;
    std::function<void(TutorialConfigs&)> spoil;
    std::function<bool(const app::TableEntryReference&)> hasText = AnyText;
    int mapCount = 2;
  };
  // The three map index rows mark out the range. With two maps the valid indexes are 0 and 1, so 2
  // and -1 are refused; the third row leaves the record alone and lowers the count to 1, which the
  // authored index no longer fits.
  const std::vector<Case> cases = {
      {"mapsTutorialConfig.step2Text", [](TutorialConfigs& c) { c.mapsTutorialConfig.step2Text.tableEntryReference.key = "Missing"; },
       [](const app::TableEntryReference& e) { return e.key != "Missing"; }},
      {"playButtonTutorialConfig.text", [](TutorialConfigs& c) { c.playButtonTutorialConfig.text = {}; }},
      {"doTaskButtonTutorialConfig.initialDelay", [](TutorialConfigs& c) { c.doTaskButtonTutorialConfig.initialDelay = -1; }},
      {"level2Tutorial.beforeVariationsDelay", [](TutorialConfigs& c) { c.level2Tutorial.beforeVariationsDelay = -0.5f; }},
      {"mapsTutorialConfig.part2MapIndex", [](TutorialConfigs& c) { c.mapsTutorialConfig.part2MapIndex = 2; }},
      {"mapsTutorialConfig.part2MapIndex", [](TutorialConfigs& c) { c.mapsTutorialConfig.part2MapIndex = -1; }},
      {"mapsTutorialConfig.part2MapIndex", [](TutorialConfigs&) {}, AnyText, 1},
      {"powerUpTutorialsConfig.usePowerUpText",
       [](TutorialConfigs& c) { c.powerUpTutorialsConfig.usePowerUpText.tableEntryReference.key = "Missing"; },
       [](const app::TableEntryReference& e) { return e.key != "Missing"; }},
      {"taskListButtonTutorialConfig.initialDelay", [](TutorialConfigs& c) { c.taskListButtonTutorialConfig.initialDelay = -1; }},
      {"nlTutorialConfig.step3Text", [](TutorialConfigs& c) { c.nlTutorialConfig.step3Text.defaultValue.clear(); }},
      {"referralTutorialConfig.metaStepText",
       [](TutorialConfigs& c) { c.referralTutorialConfig.metaStepText.tableEntryReference.key = "Missing"; },
       [](const app::TableEntryReference& e) { return e.key != "Missing"; }},
      {"seasonPassTutorialConfig.step6CardIndex", [](TutorialConfigs& c) { c.seasonPassTutorialConfig.step6CardIndex = -1; }},
      {"parrotEventTutorialsConfig.step2Delay", [](TutorialConfigs& c) { c.parrotEventTutorialsConfig.step2Delay = -1; }},
      {"wardrobeTutorialConfig.step3Text", [](TutorialConfigs& c) { c.wardrobeTutorialConfig.step3Text = {}; }},
  };
  for (const Case& c : cases) {
    // Loaded anew for every row, so the fault of one row does not reach the next.
    TutorialConfigs configs = MetaConfigAssets::Load<TutorialConfigs>();
    // Shows that the record was accepted before it was spoiled, so the throw below comes from this
    // row's change.
    ASSERT_TRUE(FindTutorialConfigsProblems(configs, AnyText, 2).empty());
    c.spoil(configs);
    // The exception is caught by hand because its message is examined. Reaching ADD_FAILURE means
    // that nothing was thrown.
    try {
      CheckTutorialConfigs(configs, c.hasText, c.mapCount);
      ADD_FAILURE() << c.field << " passed";
    } catch (const std::invalid_argument& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(TutorialConfigsFile), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }
}

// The races keep their tutorial in their own records: the shipped ones hold in every language, and a text that
// is in no table is named with the race's file.
TEST(TutorialConfigsCheckTest, TheRacesTutorialRecordsHoldAndABadTextIsNamedWithTheirFile) {
  const auto strings = app::StringDatabase::Load();
  ASSERT_NE(strings, nullptr);
  // The lookup goes through the currently selected locale, so this one predicate tests another
  // language after each SelectLocale in the loop.
  const auto hasText = [&](const app::TableEntryReference& e) {
    return strings->GetLocalizedString("Tutorials", e).has_value();
  };
  const app::KnightRaceTutorial knight = app::ConfigAssets::Load<app::KnightRaceConfig>().tutorialConfig;
  const app::KnightRaceTutorial space = app::ConfigAssets::Load<app::SpaceRaceConfig>().tutorialConfig;
  const app::MedalRaceTutorialConfig medal = app::ConfigAssets::Load<app::MedalRaceConfig>().tutorialConfig;
  for (const app::Locale& locale : strings->AvailableLocales()) {
    SCOPED_TRACE(locale.code);
    strings->SelectLocale(locale.code);
    EXPECT_NO_THROW(CheckRaceTutorialConfig("KnightRaceConfig.json", knight, hasText));
    EXPECT_NO_THROW(CheckRaceTutorialConfig("SpaceRaceConfig.json", space, hasText));
    for (const app::LocalizationEntry* text : {&medal.step1.text, &medal.step2.text, &medal.step3.text, &medal.step4.text,
                                               &medal.step5.text})
      EXPECT_NO_THROW(CheckTutorialTexts("MedalRaceConfig.json", {{"tutorialConfig.step", text}}, hasText));
  }
  // Starts from the accepted record and breaks one key, which leaves the second text as the one
  // thing to report.
  app::KnightRaceTutorial spoiled = space;
  spoiled.secondStepText.tableEntryReference.key = "Missing";
  try {
    CheckRaceTutorialConfig("SpaceRaceConfig.json", spoiled, hasText);
    ADD_FAILURE() << "a missing text passed";
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("SpaceRaceConfig.json"), std::string::npos) << message;
    EXPECT_NE(message.find("tutorialConfig.secondStepText"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace tilvane::meta
