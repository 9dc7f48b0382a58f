// The testers' `debug` lines, end to end: refused in a shipped build; in a developer build they jump to a
// level, change its moves and refuse bad lines without running anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;

// Passed as the environment of a run to turn the debug commands on; an empty list leaves the game
// acting as a shipped build.
const std::vector<std::string> kDeveloperBuild = {"TILVANE_DEVELOPER_BUILD=1"};

// Each call plays on a new folder, so no progress passes from one script to the next. The exit
// code is checked with EXPECT because ASSERT cannot be used in a function that returns a value.
// Output that is not JSON makes parse throw, which fails the test.
std::vector<Json> RunScript(const std::string& script, const std::vector<std::string>& environment) {
  TempDir data;
  const ProcessResult run =
      RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, script, environment);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<Json> lines;
  for (const std::string& line : run.Lines()) lines.push_back(Json::parse(line));
  return lines;
}

// A line without an error gives an empty string, so a search for an expected message fails in the
// normal way.
std::string ErrorOf(const Json& line) { return line.contains("error") ? line["error"].get<std::string>() : ""; }

TEST(DebugScriptTest, AShippedBuildRefusesEveryDebugLine) {
  const auto lines = RunScript(
      "{\"cmd\":\"frames\",\"n\":450}\n"
      "{\"debug\":\"LoadLevel\",\"args\":[12,\"Main\"]}\n"
      "{\"cmd\":\"frames\",\"n\":60}\n"
      "{\"cmd\":\"state\"}\n",
      {});
  // One answer for the refused debug line and one for state. The 60 frames between them would give
  // a wrongly accepted jump time to leave the map.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(ErrorOf(lines[0]).find("developer build"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0]["line"], 2);
  EXPECT_EQ(lines[1]["game"]["state"], "Map") << "nothing ran";
}

TEST(DebugScriptTest, BadLinesAreAnsweredNamingTheCommandAndArgumentAndRunNothing) {
  // The answer is a fragment looked up inside the error, not the whole text. 4294967308 is 2 to
  // the power 32 plus 12: cut to 32 bits it would pass as level 12, so it must be refused as out
  // of range. The last two rows have arguments of the right kind and fail inside the command,
  // hence "failed:" in their answers.
  struct Case {
    const char* line;
    const char* answer;
  } cases[] = {
      {R"({"debug":"NoSuchCommand"})", "unknown command \"NoSuchCommand\""},
      {R"({"debug":7})", "\"debug\" needs the name of a command"},
      {R"({"debug":"LoadLevel","args":[12]})", "debug \"LoadLevel\": takes 2 arguments, not 1"},
      {R"({"debug":"LoadLevel","args":{"levelNumber":12}})", "debug \"LoadLevel\": \"args\" needs an array"},
      {R"({"debug":"LoadLevel","args":["12","Main"]})", "argument 1 \"levelNumber\" needs a whole number"},
      {R"({"debug":"LoadLevel","args":[4294967308,"Main"]})", "argument 1 \"levelNumber\" needs a whole number"},
      {R"({"debug":"LoadLevel","args":[12,"Side"]})", "argument 2 \"context\" needs one of None, Main, CatEvent"},
      {R"({"debug":"SetCatEventActivationData","args":[0,24,0]})", "argument 1 \"isPreActive\" needs true or false"},
      {R"({"debug":"SetCatEventActivationData","args":[false,2000000000,0]})",
       "debug \"SetCatEventActivationData\": failed: SetCatEventActivationData: \"duration\""},
      {R"({"debug":"GetAdSegmentIndex","args":["None"]})", "debug \"GetAdSegmentIndex\": failed: Given Ad zone: {None}"},
  };
  std::string script = "{\"cmd\":\"frames\",\"n\":450}\n";
  for (const Case& c : cases) script += std::string(c.line) + "\n";
  script += "{\"cmd\":\"frames\",\"n\":60}\n{\"cmd\":\"state\"}\n";
  const auto lines = RunScript(script, kDeveloperBuild);
  // One answer for each bad line plus the final state; checked first because the loop reads the
  // answers by index.
  ASSERT_EQ(lines.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].line);
    EXPECT_NE(ErrorOf(lines[i]).find(cases[i].answer), std::string::npos) << lines[i];
    EXPECT_EQ(lines[i]["line"], static_cast<int>(i) + 2);
  }
  EXPECT_EQ(lines.back()["game"]["state"], "Map") << "no bad line entered a level";
}

TEST(DebugScriptTest, ADeveloperJumpsToAMainLevelAndSetsItsMoves) {
  // The answers are numbered by the lines that print: the debug commands and the two states. The
  // frames lines are silent but needed, since the jump to level 12 must finish loading before its
  // moves can be set.
  const auto lines = RunScript(
      "{\"cmd\":\"frames\",\"n\":450}\n"
      "{\"debug\":\"GetRemainingMoves\"}\n"
      "{\"debug\":\"WinLevel\"}\n"
      "{\"debug\":\"LoadLevel\",\"args\":[101,\"Main\"]}\n"
      "{\"cmd\":\"frames\",\"n\":60}\n"
      "{\"cmd\":\"state\"}\n"
      "{\"debug\":\"LoadLevel\",\"args\":[12,\"CatEvent\"]}\n"
      "{\"cmd\":\"frames\",\"n\":300}\n"
      "{\"debug\":\"SetRemainingMoves\",\"args\":[0]}\n"
      "{\"debug\":\"GetRemainingMoves\"}\n"
      "{\"cmd\":\"frames\",\"n\":2}\n"
      "{\"cmd\":\"state\"}\n",
      kDeveloperBuild);
  ASSERT_EQ(lines.size(), 8u);
  // Whole objects are compared, so a successful answer may hold nothing besides debug and result.
  EXPECT_EQ(lines[0], (Json{{"debug", "GetRemainingMoves"}, {"result", -1}})) << "no level";
  EXPECT_EQ(lines[1], (Json{{"debug", "WinLevel"}, {"result", nullptr}}));
  EXPECT_EQ(lines[2], (Json{{"debug", "LoadLevel"}, {"result", nullptr}}));
  // The refused jump answers with the same null result as the one that works, so only the state
  // shows that the map was not left.
  EXPECT_EQ(lines[3]["game"]["state"], "Map") << "level 101 lies above the build's last level";
  EXPECT_EQ(lines[4], (Json{{"debug", "LoadLevel"}, {"result", nullptr}}));
  EXPECT_EQ(lines[5], (Json{{"debug", "SetRemainingMoves"}, {"result", nullptr}}));
  EXPECT_EQ(lines[6], (Json{{"debug", "GetRemainingMoves"}, {"result", 0}}));
  const Json& level = lines[7];
  EXPECT_EQ(level["game"]["state"], "CoreGame");
  EXPECT_EQ(level["level"]["levelNumber"], 12) << "main level 12, not a cat-event level";
  EXPECT_EQ(level["level"]["moves"], 0);
  // Stays empty if the text object is not found, which fails the check. The two frames after the
  // change give the display time to take it over.
  std::string shown;
  for (const auto& object : level["objects"])
    if (object["path"] == "CoreGameCanvas/MovesPanel/MovesText") shown = object.value("text", "");
  EXPECT_EQ(shown, "0") << "the moves display follows";
}


TEST(DebugScriptTest, TheDueMiniGameLevelIsWonOnceWhetherThePuzzleIsOpenOrNot) {
  // Shared opening that closes the splash. It prints nothing when its click succeeds, so the
  // answer indexes below count from the lines added after it.
  const std::string toTheMap =
      "{\"cmd\":\"frames\",\"n\":450}\n"
      "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":240}\n";
  // The win command is sent twice with no frame in between, so the second arrives before the game
  // has moved on from the first. The answers are state, win, win, state, state.
  const auto open = RunScript(toTheMap +
                                  "{\"cmd\":\"miniGame\",\"mainLevel\":20}\n"
                                  "{\"cmd\":\"frames\",\"n\":120}\n"
                                  "{\"cmd\":\"state\"}\n"
                                  "{\"debug\":\"WinCurrentMiniGameLevel\"}\n"
                                  "{\"debug\":\"WinCurrentMiniGameLevel\"}\n"
                                  "{\"cmd\":\"frames\",\"n\":240}\n"
                                  "{\"cmd\":\"state\"}\n"
                                  "{\"cmd\":\"click\",\"path\":\"HUD/MiniGameWinPopup(Clone)/Panel/ContinueButton\"}\n"
                                  "{\"cmd\":\"frames\",\"n\":240}\n"
                                  "{\"cmd\":\"state\"}\n",
                              kDeveloperBuild);
  ASSERT_EQ(open.size(), 5u);
  // Stops here if the puzzle did not open, since the coins and the win read below would then mean
  // nothing.
  ASSERT_EQ(open[0]["game"]["state"], "MiniGame");
  const int coins = open[0]["balances"]["coins"];
  EXPECT_EQ(open[3]["miniGame"]["won"], true);
  EXPECT_EQ(open[3]["miniGame"]["isGameOver"], true);
  EXPECT_EQ(open[4]["game"]["state"], "Map");
  // Counted from the balance inside the puzzle before the win: 1000 coins must become 1060, not
  // 1120.
  EXPECT_EQ(open[4]["balances"]["coins"], coins + 60) << "the first puzzle level's reward, once";

  // Here the puzzle is due but not opened: the player is set to main level 20 and the win is given
  // from the map. The answers are state, win, state and the refusal of the closing miniGame line,
  // which shows that the win was recorded as well as paid.
  const auto onTheMap = RunScript(toTheMap +
                                      "{\"cmd\":\"player\",\"level\":20}\n"
                                      "{\"cmd\":\"state\"}\n"
                                      "{\"debug\":\"WinCurrentMiniGameLevel\"}\n"
                                      "{\"cmd\":\"frames\",\"n\":120}\n"
                                      "{\"cmd\":\"state\"}\n"
                                      "{\"cmd\":\"miniGame\"}\n",
                                  kDeveloperBuild);
  ASSERT_EQ(onTheMap.size(), 4u);
  const int before = onTheMap[0]["balances"]["coins"];
  EXPECT_EQ(onTheMap[2]["balances"]["coins"], before + 60) << "paid without playing";
  EXPECT_EQ(onTheMap[2]["game"]["state"], "Map");
  EXPECT_EQ(ErrorOf(onTheMap[3]), "no mini-game level is due") << "won for this main level";
}

}  // namespace
}  // namespace tilvane::testing

namespace tilvane::testing {
namespace {

TEST(DebugScriptTest, TheTrailerEntryLeavesForTheTrailerSceneWhoseFilmComesBackToTheMap) {
  const auto lines = RunScript(
      "{\"cmd\":\"frames\",\"n\":450}\n"
      "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":240}\n"
      "{\"debug\":\"PlayTrailer\"}\n"
      "{\"cmd\":\"frames\",\"n\":3}\n"
      "{\"cmd\":\"state\"}\n"
      "{\"cmd\":\"frames\",\"n\":30}\n"
      "{\"cmd\":\"state\"}\n"
      "{\"cmd\":\"click\",\"path\":\"Cinematic(Clone)/SkipButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":60}\n"
      "{\"cmd\":\"state\"}\n",
      kDeveloperBuild);
  // The first answer belongs to PlayTrailer, so the states are at 1, 2 and 3: during the short
  // wait, in the trailer scene and after the skip.
  ASSERT_EQ(lines.size(), 4u);
  // Matches the full path and ignores the active flag, so a false result means the object is gone
  // from the list, not merely hidden.
  auto has = [](const Json& state, const std::string& path) {
    for (const Json& object : state["objects"])
      if (object["path"] == path) return true;
    return false;
  };
  EXPECT_EQ(lines[1]["scene"], "MainWorld") << "the load waits a tenth of a second";
  EXPECT_EQ(lines[2]["scene"], "CinematicTrailer");
  EXPECT_TRUE(has(lines[2], "Cinematic(Clone)/SkipButton"));
  EXPECT_FALSE(has(lines[2], "CinematicLoading(Clone)")) << "the loader goes once the load is done";
  EXPECT_EQ(lines[3]["scene"], "MainWorld");
  EXPECT_EQ(lines[3]["game"]["state"], "Map");
  EXPECT_TRUE(has(lines[3], "MapHud")) << "the map is back";
}

}  // namespace
}  // namespace tilvane::testing
