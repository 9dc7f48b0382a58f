#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "LevelPlayer.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

int PaperPlanesOn(const Json& board) {
  int planes = 0;
  for (const Json& row : board["grid"])
    for (const Json& kind : row) planes += kind == "PaperPlane" ? 1 : 0;
  return planes;
}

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

// A running super ball with its popup registered: the map shows the super ball's own popup by itself, its bar
// split into the three wins needed and saying one is missing; closed, the event's button opens it again.
TEST(SmallEventScriptTest, TheSuperBallsOwnPopupShowsOnTheMapAndItsButtonOpensItAgain) {
  TempDir data;
  const std::string popup = "popup(Clone)/Panel/";
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"superBall\",\"wins\":2,\"target\":3,\"popup\":true}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":400}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"" + popup + "CloseButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/LiveEventHudButtons/SuperBallHudButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 3u) << result.out;
  auto popups = [](const nlohmann::json& state) {
    std::vector<std::string> types;
    for (const auto& open : state["popups"]) types.push_back(open["type"]);
    return types;
  };
  const auto shown = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(popups(shown), std::vector<std::string>{"SuperBallPopupController"}) << lines[0];
  std::string description;
  int dividers = 0;
  for (const auto& object : shown["objects"]) {
    if (object["path"] == popup + "Description") description = object.value("text", "");
    if (object["path"] == popup + "Progression/Lines/dividerLine(Clone)" && object["active"] == true) ++dividers;
  }
  EXPECT_EQ(description, "1 more wins to get the super ball!");
  EXPECT_EQ(dividers, 2) << "three wins split the bar twice";
  EXPECT_TRUE(popups(nlohmann::json::parse(lines[1])).empty()) << lines[1];
  EXPECT_EQ(popups(nlohmann::json::parse(lines[2])), std::vector<std::string>{"SuperBallPopupController"}) << lines[2];
}

// The new mission staged with 30 won and nothing shown: once on the map its bar flies the new targets in,
// fills the first step, shows its reward until a tap sends it to the play button, brings the next step's
// reward in, fills that step too, and after the second tap ends part-way up the third step, letting the
// map go on (the bar leaves the event views once it is done).
TEST(SmallEventScriptTest, TheNewMissionBarPlaysTheNewScoreStepByStepOnTheMap) {
  TempDir data;
  const std::string page = "{\"cmd\":\"click\",\"path\":\"MapHud/NewMissionButton/ProgressBar/PageButton\"}\n";
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"newMission\",\"level\":22,\"score\":30,\"seen\":0}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":5}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"frames\",\"n\":300}\n"
                        "{\"cmd\":\"state\"}\n" +
                            page +
                            "{\"cmd\":\"frames\",\"n\":60}\n"
                            "{\"cmd\":\"state\"}\n"
                            "{\"cmd\":\"frames\",\"n\":300}\n"
                            "{\"cmd\":\"state\"}\n" +
                            page +
                            "{\"cmd\":\"frames\",\"n\":400}\n"
                            "{\"cmd\":\"state\"}\n"
                            "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 5u) << result.out;
  std::vector<nlohmann::json> bar;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    bar.push_back(nlohmann::json::parse(lines[i])["eventViews"]);
    ASSERT_TRUE(bar.back().is_object()) << lines[i];
    EXPECT_EQ(bar.back()["view"], "newMissionBar");
  }
  EXPECT_EQ(bar[0]["step"], "target");
  EXPECT_TRUE(bar[0]["target"].get<bool>());
  EXPECT_TRUE(bar[0]["blur"].get<bool>());
  EXPECT_EQ(bar[0]["score"], "0");
  EXPECT_EQ(bar[0]["max"], "10");

  EXPECT_EQ(bar[1]["step"], "reward");
  EXPECT_EQ(bar[1]["reward"]["phase"], "shown");
  EXPECT_EQ(bar[1]["score"], "10");

  EXPECT_EQ(bar[2]["step"], "entrance");
  EXPECT_FALSE(bar[2]["blur"].get<bool>()) << "the tap took the blur away";

  EXPECT_EQ(bar[3]["reward"]["phase"], "shown");
  EXPECT_EQ(bar[3]["score"], "15");
  EXPECT_EQ(bar[3]["max"], "15");

  // Done, the bar stands part-way up the third step.
  const auto done = nlohmann::json::parse(lines[4]);
  EXPECT_TRUE(done["eventViews"].is_null()) << lines[4];
  std::map<std::string, std::string> texts;
  for (const auto& object : done["objects"])
    if (object.contains("text")) texts[object["path"].get<std::string>()] = object["text"].get<std::string>();
  EXPECT_EQ(texts["MapHud/NewMissionButton/ProgressBar/Score"], "5");
  EXPECT_EQ(texts["MapHud/NewMissionButton/ProgressBar/MaxScore"], "20");
}

// A main level started with two jars filled: the parrot flies over the board once and is gone.
TEST(SmallEventScriptTest, TheParrotFliesOverTheBoardWhenALevelStartsWithItsJars) {
  TempDir data;
  std::string script =
      "{\"cmd\":\"frames\",\"n\":450}\n"
      "{\"cmd\":\"player\",\"level\":40}\n"
      "{\"cmd\":\"parrot\",\"step\":2}\n"
      "{\"cmd\":\"level\"}\n";
  for (int poll = 0; poll < 30; ++poll) script += "{\"cmd\":\"frames\",\"n\":20}\n{\"cmd\":\"state\"}\n";
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, script + "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 30u) << result.out;
  std::vector<bool> flying;
  for (const auto& line : lines) {
    bool shown = false;
    const auto state = nlohmann::json::parse(line);
    for (const auto& object : state["objects"])
      if (object["path"] == "ParrotEntrance") shown = object["active"].get<bool>();
    flying.push_back(shown);
  }
  const auto first = std::find(flying.begin(), flying.end(), true);
  ASSERT_NE(first, flying.end()) << "the parrot never flew";
  const auto last = std::find(first, flying.end(), false);
  EXPECT_NE(last, flying.end()) << "the parrot stayed";
  EXPECT_EQ(std::find(last, flying.end(), true), flying.end()) << "the parrot flies once";
  EXPECT_LE(last - first, 6) << "a flight of 1.5 s";
}

// The parrot staged with a streak of 3: the pre-level popup's rope hangs the parrot with its jar's number,
// and a tap on it opens the parrot's popup over the pre-level popup.
TEST(SmallEventScriptTest, ThePreLevelRopeHangsTheParrotWhoseTapOpensItsPopup) {
  TempDir data;
  const std::string parrot = "HardLevelStatusPopup(Clone)/Panel/Rope/RopeSkeleton/ParrotWithJar";
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"player\",\"level\":23}\n"
                        "{\"cmd\":\"parrot\",\"step\":3}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":300}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        // The map offers its rainbow first.
                        "{\"cmd\":\"click\",\"path\":\"RainbowAdPopup(Clone)/Panel/CloseButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":150}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"" +
                            parrot +
                            "\"}\n"
                            "{\"cmd\":\"frames\",\"n\":60}\n"
                            "{\"cmd\":\"state\"}\n"
                            "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out;
  const auto rope = nlohmann::json::parse(lines[0]);
  bool hanging = false;
  std::string step;
  for (const auto& object : rope["objects"]) {
    if (object["path"] == parrot) hanging = object["active"].get<bool>();
    if (object["path"] == parrot + "/Step") step = object.value("text", "");
  }
  EXPECT_TRUE(hanging) << lines[0];
  EXPECT_EQ(step, "3");
  const auto opened = nlohmann::json::parse(lines[1]);
  std::vector<std::string> popups;
  for (const auto& popup : opened["popups"]) popups.push_back(popup["type"]);
  EXPECT_EQ(popups, (std::vector<std::string>{"PreLevelPopupController", "ParrotPopupController"}));
}

// A main level started with a two-win streak shows the cannon right of the boosters with its four planes;
// a tap on it opens its help, whose button returns the level to the board.
TEST(SmallEventScriptTest, TheLevelsRocketCannonShowsItsPlanesAndATapOpensItsHelp) {
  TempDir data;
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--screen", "720x1280", "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"player\",\"level\":40}\n"
                        "{\"cmd\":\"rocketCannon\",\"wins\":2}\n"
                        "{\"cmd\":\"level\"}\n"
                        "{\"cmd\":\"frames\",\"n\":400}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":640,\"y\":1110}\n"
                        "{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":640,\"y\":1110}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"RocketCannonHelpPopup(Clone)/Panel/OkButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 3u) << result.out;
  const auto inPlay = nlohmann::json::parse(lines[0]);
  ASSERT_EQ(inPlay["level"]["flowState"], "Gameplay") << lines[0];
  const auto cannon = inPlay["eventViews"];
  ASSERT_TRUE(cannon.is_object()) << lines[0];
  EXPECT_EQ(cannon["view"], "rocketCannon");
  EXPECT_TRUE(cannon["on"].get<bool>());
  EXPECT_EQ(cannon["planes"], "4") << "two wins of two planes each";
  EXPECT_FALSE(cannon["overlay"].get<bool>());
  EXPECT_EQ(nlohmann::json::parse(lines[1])["level"]["popupState"], "RocketCannonHelp");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["level"]["popupState"], "Board") << "the help's button returns to the board";
}

// A main level with a two-win streak and its cannon's bar nearly full: the explosives the player fires fill it,
// the cannon throws its four planes, which land on the board as paper planes, and the bar starts again empty
// with the throw, back on its plain idle.
TEST(SmallEventScriptTest, AFullCannonFiresItsPlanesOntoTheBoardAndStartsItsBarAgain) {
  TempDir data;
  Player player(data.Path().string());
  ASSERT_FALSE(player.StateAfter(450).is_null());
  player.Send({{"cmd", "player"}, {"level", 40}});
  player.Send({{"cmd", "rocketCannon"}, {"wins", 2}});
  player.Send({{"cmd", "level"}});
  Json state = player.StateAfter(400);
  ASSERT_FALSE(state.is_null());
  ASSERT_EQ(state["level"]["flowState"], "Gameplay") << state["level"];
  ASSERT_EQ(state["eventViews"]["view"], "rocketCannon") << state["eventViews"];
  EXPECT_EQ(state["eventViews"]["charge"], 0.0) << "a level starts with an empty bar";
  player.Send({{"cmd", "moves"}, {"n", 99}});
  player.Send({{"cmd", "rocketCannon"}, {"charge", 0.97}});
  state = player.StateAfter(1);
  EXPECT_NEAR(state["eventViews"]["charge"].get<double>(), 0.97, 1e-6);

  Json fired;        // the cannon just after it threw
  int planesAtThrow = 0, planesAfter = 0;
  for (int move = 0; move < 30 && fired.is_null() && state["level"]["flowState"] == "Gameplay"; ++move) {
    const auto swap = ChooseMove(state["board"]);
    ASSERT_TRUE(swap.has_value()) << state["board"];
    player.Send({{"cmd", "swap"}, {"from", {swap->first.first, swap->first.second}}, {"to", {swap->second.first, swap->second.second}}});
    for (int poll = 0; poll < 30; ++poll) {
      state = player.StateAfter(10);
      ASSERT_FALSE(state.is_null()) << "the game ended";
      const Json& cannon = state["eventViews"];
      ASSERT_EQ(cannon["view"], "rocketCannon") << cannon;
      if (fired.is_null() && cannon["bar"] == "throwing") {
        fired = cannon;
        planesAtThrow = PaperPlanesOn(state["board"]);
      }
      if (!fired.is_null()) planesAfter = std::max(planesAfter, PaperPlanesOn(state["board"]));
    }
  }
  ASSERT_FALSE(fired.is_null()) << "the cannon never threw";
  EXPECT_LT(fired["charge"].get<double>(), 0.97) << "the throw empties the bar";
  EXPECT_EQ(fired["idle"], "idle");
  EXPECT_GE(planesAfter - planesAtThrow, 4) << "the four planes of a two-win streak land on the board";
  EXPECT_TRUE(player.Errors().empty()) << player.Errors().front();
}

}  // namespace
}  // namespace tilvane::testing
