// Where mini-game levels fall among the main levels, and what a mini-game level pays.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/config/ScriptableObjectUtility.h"
#include "level_scene/MiniGameManager.h"

namespace tilvane::level {
namespace {

using app::ResourceType;
using app::ShopItem;

// The first range yields main levels 5, 10 and 15 with indexes 0 to 2, and the second 30, 33 and
// 36 with indexes 3 to 5, so the six levels match the six places exactly.
app::MiniGameConfigByCohort SixLevels() {
  app::MiniGameConfigByCohort config;
  config.ranges = {{5, 15, 5}, {30, 36, 3}};
  for (int i = 0; i < 6; ++i) config.levels.push_back({"minigame/level_" + std::to_string(i + 1), {}});
  return config;
}

TEST(MiniGameLevelsTest, RangesPlaceLevelsBeforeMainLevelsNumberedOnAcrossRanges) {
  const app::MiniGameConfigByCohort config = SixLevels();
  struct Case {
    int mainLevel;
    std::optional<int> current;
    std::optional<int> next;
  };
  // The current index exists only when the main level is itself a place. The next index looks from
  // that level onwards, itself included: 12 leads to 15, which is index 2, 20 leads into the
  // second range, and 37 is past the last place.
  const std::vector<Case> cases = {
      {1, std::nullopt, 0}, {5, 0, 0},  {10, 1, 1},           {12, std::nullopt, 2}, {15, 2, 2},
      {20, std::nullopt, 3}, {30, 3, 3}, {33, 4, 4},           {36, 5, 5},            {37, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MiniGameManager::GetLevelIndex(config, c.mainLevel, false), c.current) << "main level " << c.mainLevel;
    EXPECT_EQ(MiniGameManager::GetLevelIndex(config, c.mainLevel, true), c.next) << "main level " << c.mainLevel;
  }
}

TEST(MiniGameLevelsTest, AnIndexCountsOnlyWithALevelThatHasContent) {
  app::MiniGameConfigByCohort config = SixLevels();
  // Four levels remain, so index 3 is the last valid one. Main level 33 has index 4 and finds
  // nothing.
  config.levels.resize(4);
  config.levels[1].levelPrefab.clear();
  EXPECT_EQ(MiniGameManager::GetLevelIndex(config, 10, false), std::nullopt) << "no content reference";
  EXPECT_EQ(MiniGameManager::GetLevelIndex(config, 33, false), std::nullopt) << "beyond the levels";
  // The level without content still holds its number: main level 30 keeps index 3 and does not
  // move down to 2.
  EXPECT_EQ(MiniGameManager::GetLevelIndex(config, 30, false), 3);
  // A backwards range is skipped; a zero interval, which the reader accepts, offers nothing.
  const app::MiniGameConfig read = app::ScriptableObjectUtility::DeserializeFromJson<app::MiniGameConfig>(
      R"({"configs": [{"ranges": [{"coreGameLevelStart": 30, "coreGameLevelStop": 40, "levelInterval": 0}]}]})");
  config.ranges = {{20, 10, 1}, read.configs.at(0).ranges.at(0)};
  // Level 15 lies between the two ends of the backwards range, and index 0 still has content, so
  // the empty result is due to the ranges and not to a lacking level.
  EXPECT_EQ(MiniGameManager::GetLevelIndex(config, 15, true), std::nullopt);
  // Asks for the very start of the zero-interval range, which would be the first place if the
  // interval were ignored.
  EXPECT_EQ(MiniGameManager::GetLevelIndex(config, 30, false), std::nullopt);
  // The reverse case: a good range, but no levels to place in it.
  config.levels.clear();
  config.ranges = {{5, 15, 5}};
  EXPECT_EQ(MiniGameManager::GetLevelIndex(config, 5, false), std::nullopt);
}

TEST(MiniGameLevelsTest, RewardsTakeTheLevelsOwnThenOtherDefaultsWithOneStarAndCashOnlyInTheFashionEvent) {
  const std::vector<ShopItem> defaults = {{ResourceType::Coin, 10}, {ResourceType::Cash, 2}, {ResourceType::Life, 1}};
  const std::vector<ShopItem> own = {{ResourceType::Coin, 30}, {ResourceType::Star, 2}};
  // The level's own 30 coins win over the default 10, and defaults of other types follow. The
  // level's 2 stars are dropped for the single star added at the end.
  EXPECT_EQ(MiniGameManager::CombineRewards(own, defaults, true),
            (std::vector<ShopItem>{{ResourceType::Coin, 30}, {ResourceType::Cash, 2}, {ResourceType::Life, 1},
                                   {ResourceType::Star, 1}}));
  // Without the event the default cash is left out, and the order of the rest is unchanged.
  EXPECT_EQ(MiniGameManager::CombineRewards(own, defaults, false),
            (std::vector<ShopItem>{{ResourceType::Coin, 30}, {ResourceType::Life, 1}, {ResourceType::Star, 1}}));
  EXPECT_EQ(MiniGameManager::CombineRewards({}, defaults, false),
            (std::vector<ShopItem>{{ResourceType::Coin, 10}, {ResourceType::Life, 1}, {ResourceType::Star, 1}}));
  // Even with no rewards at all, the one star is still paid.
  EXPECT_EQ(MiniGameManager::CombineRewards({}, {}, true), (std::vector<ShopItem>{{ResourceType::Star, 1}}));
}

}  // namespace
}  // namespace tilvane::level
