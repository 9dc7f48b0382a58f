#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "app/text/StringDatabase.h"
#include "meta/flow/TutorialConfigsCheck.h"
#include "meta/map/tasks/MetaConfigAssets.h"
#include "meta/map/tasks/MetaConfigs.h"

namespace tilvane::meta {
namespace {

bool AnyText(const app::TableEntryReference&) { return true; }

TEST(TutorialConfigsCheckTest, TheAuthoredRecordsHoldAgainstTheShippedStrings) {
  const auto configs = MetaConfigAssets::Load<TutorialConfigs>();
  const auto strings = app::StringDatabase::Load();
  ASSERT_NE(strings, nullptr);
  for (const app::Locale& locale : strings->AvailableLocales()) {
    SCOPED_TRACE(locale.code);
    strings->SelectLocale(locale.code);
    const auto problems = FindTutorialConfigsProblems(
        configs, [&](const app::TableEntryReference& e) { return strings->GetLocalizedString("Tutorials", e).has_value(); },
        2);
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
}

TEST(TutorialConfigsCheckTest, EachBadFieldIsNamedWithTheFile) {
  struct Case {
    const char* field;
    std::function<void(TutorialConfigs&)> spoil;
    std::function<bool(const app::TableEntryReference&)> hasText = AnyText;
    int mapCount = 2;
  };
  const std::vector<Case> cases = {
      {"mapsTutorialConfig.step2Text", [](TutorialConfigs& c) { c.mapsTutorialConfig.step2Text.tableEntryReference.key = "Missing"; },
       [](const app::TableEntryReference& e) { return e.key != "Missing"; }},
      {"playButtonTutorialConfig.text", [](TutorialConfigs& c) { c.playButtonTutorialConfig.text = {}; }},
      {"doTaskButtonTutorialConfig.initialDelay", [](TutorialConfigs& c) { c.doTaskButtonTutorialConfig.initialDelay = -1; }},
      {"level2Tutorial.beforeVariationsDelay", [](TutorialConfigs& c) { c.level2Tutorial.beforeVariationsDelay = -0.5f; }},
      {"mapsTutorialConfig.part2MapIndex", [](TutorialConfigs& c) { c.mapsTutorialConfig.part2MapIndex = 2; }},
      {"mapsTutorialConfig.part2MapIndex", [](TutorialConfigs& c) { c.mapsTutorialConfig.part2MapIndex = -1; }},
      {"mapsTutorialConfig.part2MapIndex", [](TutorialConfigs&) {}, AnyText, 1},
  };
  for (const Case& c : cases) {
    TutorialConfigs configs = MetaConfigAssets::Load<TutorialConfigs>();
    ASSERT_TRUE(FindTutorialConfigsProblems(configs, AnyText, 2).empty());
    c.spoil(configs);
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

}  // namespace
}  // namespace tilvane::meta
