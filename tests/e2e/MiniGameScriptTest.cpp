/*
 * Runs two scripted visits to the first mini-game level, each in its own process on fresh data,
 * and reads the answers once the process has ended. One visit reloads, wins and is paid; the other
 * leaves through the confirmation and earns no star. Answers are matched to commands by position
 * alone, so a command that prints a line, added to or taken from a script, shifts the indices used
 * below it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// From the map into the due mini-game level, won by pulling its pin with pointer events, and back to the
// map with its rewards.
TEST(MiniGameScriptTest, TheFirstPuzzleLevelIsWonFromTheMapAndPaysOnTheWayBack) {
  TempDir data;
  // The first miniGame command comes without a main level and is refused; the second names level
  // 20 and enters. Both stand in one script to show that the refusal leaves the game able to go
  // on.
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"miniGame\"}\n"
                        "{\"cmd\":\"miniGame\",\"mainLevel\":20}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"HUD/TopButtons/ReloadButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":60}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"pin\",\"name\":\"Nobody\"}\n"
                        "{\"cmd\":\"pin\",\"name\":\"Floor\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"HUD/MiniGameWinPopup(Clone)/Panel/ContinueButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  // Six answers in script order: the refused miniGame, the state in play, the state after the
  // reload, the refused pin, the state after the win and the state back on the map. Frames, clicks
  // and accepted commands print nothing, so a refused click would show up here as a seventh line.
  ASSERT_EQ(lines.size(), 6u) << result.out;
  EXPECT_EQ(nlohmann::json::parse(lines[0])["error"], "no mini-game level is due") << "main level 1 has none";

  const auto playing = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(playing["game"]["state"], "MiniGame");
  EXPECT_EQ(playing["miniGame"]["levelIndex"], 0);
  EXPECT_EQ(playing["miniGame"]["isGameOver"], false);
  EXPECT_EQ(playing["miniGame"]["zones"], nlohmann::json::array({"0%"}));
  EXPECT_EQ(playing["miniGame"]["retryCount"], 0);
  // Taken before the win as the base for the reward, so the check at the end holds whatever coins
  // a new player starts with: a start of 200, say, would have to end at 260.
  const int coins = playing["balances"]["coins"];

  const auto reloaded = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(reloaded["miniGame"]["retryCount"], 1) << "the reload button counts a retry";
  EXPECT_EQ(reloaded["miniGame"]["isGameOver"], false);
  EXPECT_EQ(reloaded["miniGame"]["zones"], nlohmann::json::array({"0%"}));
  // Only the pin's name is looked for, not the whole message. The game carries on after this
  // error, and the pin named Floor is then pulled.
  EXPECT_NE(nlohmann::json::parse(lines[3])["error"].get<std::string>().find("Nobody"), std::string::npos);
  const auto won = nlohmann::json::parse(lines[4]);
  EXPECT_EQ(won["miniGame"]["won"], true) << lines[3];
  EXPECT_EQ(won["miniGame"]["isGameOver"], true);
  EXPECT_EQ(won["miniGame"]["zones"], nlohmann::json::array({"100%"}));

  const auto back = nlohmann::json::parse(lines[5]);
  EXPECT_EQ(back["game"]["state"], "Map");
  // The state keeps the miniGame key and sets it to null outside a mini-game. This matters for the
  // check itself, since reading an absent key from a const json value is undefined.
  EXPECT_TRUE(back["miniGame"].is_null());
  EXPECT_EQ(back["balances"]["coins"], coins + 60) << "the first level's reward";
  // An absolute count, unlike the coins: it relies on a new player having no stars, which the exit
  // test below also sees.
  EXPECT_EQ(back["balances"]["stars"], 1);
}

// The exit button asks first (its "Exit" answer leaves), goes back to the map without paying, and tells
// analytics which level was left.
TEST(MiniGameScriptTest, TheExitButtonLeavesForTheMapAfterAskingAndReportsTheLevel) {
  TempDir data;
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"miniGame\",\"mainLevel\":20}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"click\",\"path\":\"HUD/TopButtons/ExitButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"ConfirmationPopupCanvas(Clone)/Panel/CancelButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out;
  const auto asking = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(asking["game"]["state"], "MiniGame");
  // Stops the test unless exactly one popup is open, so that index 0 below exists and is the
  // question itself.
  ASSERT_EQ(asking["popups"].size(), 1u) << lines[0];
  EXPECT_EQ(asking["popups"][0]["content"], "miniGameExitConfirmation");
  const auto back = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(back["game"]["state"], "Map");
  EXPECT_EQ(back["balances"]["stars"], 0);
  // Opened only after the run has ended, when the game has no more events to write. It must be
  // read before data goes out of scope.
  std::ifstream events(data.Path() / "analytics.jsonl");
  std::string line, exits;
  // Matching lines are joined into one string, so the check below passes if at least one exit
  // event carries the level. A missing file or event leaves it empty and fails there. The level is
  // 1 here while levelIndex is 0 for the same first level in the test above.
  while (std::getline(events, line))
    if (line.find("\"in_match_back\"") != std::string::npos) exits += line;
  EXPECT_NE(exits.find("\"item_lvl\":\"1\""), std::string::npos) << exits;
}

}  // namespace
}  // namespace tilvane::testing
