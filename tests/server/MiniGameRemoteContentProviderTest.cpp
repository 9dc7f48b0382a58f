// The mini-game's content providers: the next level's labels, the preload window, the "null" id without a
// next level, and key sets that only grow.
#include <gtest/gtest.h>

#include "app/config/RequiredRemoteContentConfig.h"
#include "server/IMiniGameNextLevel.h"
#include "server/MiniGameRemoteContentPreloadProvider.h"
#include "server/MiniGameRemoteContentProvider.h"

namespace tilvane::server {
namespace {

// Hands out whatever index the test last stored, and an empty optional stands for no next level.
// The tests change the index after building a provider, so a provider has to ask again on each
// call instead of keeping the first answer.
class ScriptedNextLevel final : public IMiniGameNextLevel {
 public:
  std::optional<int> GetNextLevelIndex() override { return next; }
  std::optional<int> next;
};

// Levels 0 to 3 carry one label each, so a returned label names the level that put it in the set.
app::RequiredRemoteContentConfig Requirements() {
  app::RequiredRemoteContentConfig config;
  config.miniGameContentPreloadOffset = 1;
  for (int i = 0; i < 4; ++i) config.miniGameContentRequirements.push_back({i, {"minigame_level_" + std::to_string(i)}});
  return config;
}

TEST(MiniGameRemoteContentProviderTest, TheNextLevelsLabelsAreAddedAndKeptAsTheLevelMovesOn) {
  ScriptedNextLevel miniGame;
  const app::RequiredRemoteContentConfig config = Requirements();
  MiniGameRemoteContentProvider provider(miniGame, config);
  EXPECT_EQ(provider.GetRemoteContentType(), RemoteContentType::Bundle);
  EXPECT_EQ(provider.GetPriority(), 10);
  EXPECT_EQ(provider.GetKeySetIdentifier(), "null");
  EXPECT_TRUE(provider.GetKeys().empty());

  miniGame.next = 1;
  EXPECT_EQ(provider.GetKeySetIdentifier(), "1");
  EXPECT_EQ(provider.GetKeys(), std::set<std::string>{"minigame_level_1"});
  miniGame.next = 2;
  EXPECT_EQ(provider.GetKeys(), (std::set<std::string>{"minigame_level_1", "minigame_level_2"}));
  // With no next level there is nothing to add, yet the labels of levels 1 and 2 gathered by the
  // earlier calls stay.
  miniGame.next.reset();
  EXPECT_EQ(provider.GetKeys().size(), 2u) << "the set never shrinks";
}

TEST(MiniGameRemoteContentProviderTest, ThePreloadTakesEveryLevelFromTheOffsetBeforeTheNextOn) {
  ScriptedNextLevel miniGame;
  const app::RequiredRemoteContentConfig config = Requirements();
  MiniGameRemoteContentPreloadProvider preload(miniGame, config);
  EXPECT_EQ(preload.GetPriority(), 0);
  EXPECT_TRUE(preload.GetKeys().empty());
  // The window opens at 2 - 1 = 1 and runs to the last requirement, 3, so only level 0 is left
  // out.
  miniGame.next = 2;
  EXPECT_EQ(preload.GetKeySetIdentifier(), "2");
  EXPECT_EQ(preload.GetKeys(), (std::set<std::string>{"minigame_level_1", "minigame_level_2", "minigame_level_3"}));
}

}  // namespace
}  // namespace tilvane::server
