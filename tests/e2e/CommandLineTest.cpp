/*
 * Runs the game as a process through RunGame and judges it from outside, by its exit code, output
 * lines, error text and the files it leaves. A temporary folder passed as --data-dir keeps saved
 * progress apart from test to test. With --script - the commands come from the text given to
 * RunGame, and the JSON answers are read back by position, so adding or moving a script line that
 * answers shifts the indexes used after it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

TEST(GameCommandLineTest, ExitStatusFollowsTheOptions) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
  };
  // An option the game refuses gives 2, and so does a script file that does not exist; a
  // screenshot that cannot be written gives 1.
  const std::vector<Case> cases{
      {{"--headless", "--frames", "10"}, 0},
      {{"--help"}, 0},
      {{"--bogus"}, 2},
      {{"--frames"}, 2},
      {{"--frames", "ten"}, 2},
      {{"--fps", "0"}, 2},
      {{"--headless", "--script", "/no/such/script"}, 2},
      {{"--headless", "--frames", "2", "--screenshot", "/no/such/folder/shot.png"}, 1},
  };
  TempDir data;
  for (const auto& c : cases) {
    auto args = c.args;
    // Appended last, so args[0] still names the row's first option in a failure message. The row
    // with --frames alone therefore runs with --data-dir as the next word, not at the end of the
    // line.
    args.insert(args.end(), {"--data-dir", data.Path().string()});
    auto result = RunGame(args);
    EXPECT_EQ(result.exitCode, c.exitCode) << args[0] << "\n" << result.err;
  }
}

TEST(GameScriptTest, StateAnswersWithOneJsonLineAndBadLinesNameTheirNumber) {
  TempDir data;
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":3}\n"
                        "this is not json\n"
                        "{\"cmd\":\"dance\"}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n"
                        "{\"cmd\":\"state\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 3u) << result.out;
  EXPECT_EQ(nlohmann::json::parse(lines[0])["line"], 2);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["line"], 3);
  auto state = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(state["frame"], 3);
  EXPECT_TRUE(state.contains("scene"));
  EXPECT_TRUE(state["objects"].is_array());
}

}  // namespace
}  // namespace tilvane::testing

namespace tilvane::testing {
namespace {

TEST(GameScriptTest, TheGameStartsThroughItsSplashesToTheMapWhosePlayEntersALevel) {
  TempDir data;
  // The start-up screen loads the map; the map's splash waits for its play button before the map is free,
  // the map's own play button opens the pre-level popup, and its Play starts the player's level.
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":2}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/PlayButton\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"Canvas/NoSuchButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":30}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"LevelStatusPopup(Clone)/Panel/Content/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":60}\n"
                        "{\"cmd\":\"state\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_EQ(nlohmann::json::parse(lines[0])["scene"], "Splash");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["line"], 7);
  // Until its Play is pressed the pre-level popup holds the map on the level's status.
  auto popup = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(popup["game"]["state"], "Map");
  EXPECT_EQ(popup["map"]["state"], "LevelStatus");
  ASSERT_EQ(popup["popups"].size(), 1u) << lines[2];
  EXPECT_EQ(popup["popups"][0]["type"], "PreLevelPopupController");
  auto state = nlohmann::json::parse(lines[3]);
  EXPECT_EQ(state["scene"], "CoreGame");
  EXPECT_EQ(state["game"]["state"], "CoreGame");
  EXPECT_EQ(state["game"]["previousState"], "Map");
  EXPECT_EQ(state["level"]["levelNumber"], 1);
  EXPECT_EQ(state["balances"]["coins"], 1000);
  EXPECT_EQ(state["balances"]["lives"], 5);
  // The level opens on its goal popup.
  ASSERT_EQ(state["popups"].size(), 1u) << lines[3];
  EXPECT_EQ(state["popups"][0]["type"], "LevelTargetController") << lines[3];
  // The splash may stay in the object list once it is done; it counts as showing only while
  // active.
  bool splashGone = true;
  for (const auto& o : state["objects"]) {
    if (o["path"] == "SecondarySplash(Clone)" && o["active"] == true) splashGone = false;
  }
  EXPECT_TRUE(splashGone);
}

}  // namespace
}  // namespace tilvane::testing

namespace tilvane::testing {
namespace {

TEST(GameScreenshotTest, AHeadlessRunWritesTheLastFrameAsAPng) {
  TempDir data;
  const auto shot = data.Path() / "shot.png";
  auto result = RunGame({"--headless", "--frames", "3", "--data-dir", data.Path().string(), "--screenshot", shot.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::ifstream in(shot, std::ios::binary);
  // A PNG file starts with the byte 0x89 and then the letters PNG, hence the compare from index 1.
  // Zeroing the array makes a missing file fail that compare instead of reading unset bytes.
  char signature[8] = {};
  in.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

}  // namespace
}  // namespace tilvane::testing
