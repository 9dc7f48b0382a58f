#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// Ten seconds into a new game the first plan reaches the device: the shipped retention notification, in the
// player's language, after the shipped initial delay and never two for one id.
TEST(LocalNotificationsScriptTest, TheFirstRunPlansTheShippedNotificationsInThePlayersLanguage) {
  TempDir data;
  auto result = RunGame({"--headless", "--seed", "3", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":300}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"frames\",\"n\":420}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out;
  EXPECT_TRUE(nlohmann::json::parse(lines[0])["localNotifications"]["pending"].empty()) << "nothing before 10 s";

  const auto pending = nlohmann::json::parse(lines[1])["localNotifications"]["pending"];
  ASSERT_FALSE(pending.empty()) << lines[1];
  std::set<int> ids;
  bool retention = false;
  for (const auto& entry : pending) {
    EXPECT_TRUE(ids.insert(entry["id"].get<int>()).second) << "one notification per id: " << entry;
    EXPECT_FALSE(entry["title"].get<std::string>().empty()) << entry;
    if (entry["id"] == 1) {
      retention = true;
      const std::string title = entry["title"];
      EXPECT_TRUE(title == "The garden misses you" || title == "Your puzzles are waiting") << title;
    }
  }
  EXPECT_TRUE(retention) << "the three-day retention notification: " << pending;
}

}  // namespace
}  // namespace tilvane::testing
