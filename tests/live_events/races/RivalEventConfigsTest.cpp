// The authored configurations of the events against simulated rivals refuse what the managers cannot
// serve, naming the file and the field; the shipped files load.
#include <gtest/gtest.h>

#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/KnightRaceConfig.h"
#include "app/config/LavaQuestConfigs.h"
#include "app/config/ProfileAvatarsConfig.h"
#include "app/config/SpaceRaceConfig.h"

namespace tilvane::app {
namespace {

// Returns the message of a refused configuration, or an empty string when the text loads. Only
// ConfigLoadError is caught, so an exception of another type escapes and fails the calling test.
template <class T>
std::string LoadError(const std::string& text) {
  try {
    (void)ConfigAssets::Parse<T>(text, "Authored.json");
  } catch (const ConfigLoadError& e) {
    return e.what();
  }
  return "";
}

TEST(RivalEventConfigsTest, WhatTheManagersCannotServeIsALoadErrorNamingTheField) {
  struct Case {
    const char* name;
    std::string error;
    const char* field;
  };
  // The %s is a marker for the lambda below, which swaps its two characters for a JSON list; no
  // printf formatting is involved. With 3 levels, a valid list needs 3 chances.
  const std::string lava = R"({"levelsCount": 3, "cohorts": [{"segments": [{"botLoseProbabilityPerStep": %s}]}]})";
  const auto lavaWith = [&](const std::string& chances) {
    std::string text = lava;
    text.replace(text.find("%s"), 2, chances);
    return LoadError<LavaQuestConfigs>(text);
  };
  // The errors are produced while this table is built, so every text has been parsed before the
  // first check. The first case, for example, offers 3 ids for 4 bots.
  const Case cases[] = {
      {"a race segment with fewer ids than bots",
       LoadError<KnightRaceConfig>(R"({"botsCount": 4, "cohorts": [{"segments": [{"botIds": [1, 2, 3]}]}]})"),
       "cohorts[0].segments[0].botIds"},
      {"a space race cohort without segments", LoadError<SpaceRaceConfig>(R"({"cohorts": [{"cohort": "A"}]})"),
       "cohorts[0].segments"},
      {"a fall-chance list shorter than the levels", lavaWith("[0.1, 0.2]"),
       "cohorts[0].segments[0].botLoseProbabilityPerStep"},
      {"a chance outside 0 to 1", lavaWith("[0.1, 1.5, 0.2]"), "botLoseProbabilityPerStep[1]"},
      {"a lava cohort without segments", LoadError<LavaQuestConfigs>(R"({"cohorts": [{"unlockLevel": 3}]})"),
       "cohorts[0].segments"},
      {"fewer than two profile avatars",
       LoadError<ProfileAvatarsConfig>(R"({"profileAvatars": [{"avatarId": 0}]})"), "profileAvatars"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(c.error.find("Authored.json"), std::string::npos) << c.name << ": " << c.error;
    // A text that loads by mistake gives an empty error, in which neither the file name nor the
    // field is found, so acceptance fails the case too.
    EXPECT_NE(c.error.find(c.field), std::string::npos) << c.name << ": " << c.error;
  }
  EXPECT_NE(LoadError<LavaQuestConfigs>(R"({"cohorts": [{"unlockLevel": 3}]})").find("No segments available for the cohort."),
            std::string::npos);
}

// Load takes no path: the type alone selects the file. A shipped file that breaks one of the rules
// above therefore fails here.
TEST(RivalEventConfigsTest, TheShippedConfigurationsLoad) {
  EXPECT_NO_THROW((void)ConfigAssets::Load<KnightRaceConfig>());
  EXPECT_NO_THROW((void)ConfigAssets::Load<SpaceRaceConfig>());
  EXPECT_NO_THROW((void)ConfigAssets::Load<LavaQuestConfigs>());
  EXPECT_NO_THROW((void)ConfigAssets::Load<ProfileAvatarsConfig>());
}

}  // namespace
}  // namespace tilvane::app
