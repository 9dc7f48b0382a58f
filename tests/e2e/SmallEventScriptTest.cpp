#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A script stages the super ball with two wins the map button has not shown yet: the button shows the old
// count, then, once the map is idle in its default state, counts the new wins in and ends on the count now;
// it hides when the event stops.
TEST(SmallEventScriptTest, TheSuperBallButtonShowsItsNewWinsOnceTheMapIsIdle) {
  TempDir data;
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        // Staged before the map is made: its button queues the new wins for the map's shows.
                        "{\"cmd\":\"superBall\",\"wins\":2,\"target\":3,\"newWins\":2}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":5}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"frames\",\"n\":600}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"superBall\",\"active\":false}\n"
                        "{\"cmd\":\"frames\",\"n\":2}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 3u) << result.out;
  const auto before = nlohmann::json::parse(lines[0])["eventViews"];
  ASSERT_TRUE(before.is_object()) << lines[0];
  EXPECT_EQ(before["view"], "superBallButton");
  EXPECT_EQ(before["current"], "0");
  EXPECT_EQ(before["total"], "3");
  const auto after = nlohmann::json::parse(lines[1])["eventViews"];
  ASSERT_TRUE(after.is_object()) << lines[1];
  EXPECT_EQ(after["current"], "2");
  EXPECT_TRUE(after["collected"].is_null()) << "the new wins have been shown";
  EXPECT_NEAR(after["fill"].get<double>(), 2.0 / 3.0, 1e-3);
  EXPECT_TRUE(nlohmann::json::parse(lines[2])["eventViews"].is_null()) << "hidden once the event stops";
}

}  // namespace
}  // namespace tilvane::testing
