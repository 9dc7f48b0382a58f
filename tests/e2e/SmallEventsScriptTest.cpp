/*
 * Runs the game as a separate headless process, feeds it a script of JSON commands, one per line,
 * and checks the JSON it prints back. Each `state` command yields one output line, so a test reads
 * its lines in the order its script asks for them, and first checks their count. The `frames`
 * commands between clicks give screens and animations time to run before the next step. The data
 * directory is what carries saves from one run to another: the cat test runs the game twice on the
 * same one, while the other two tests run once on a fresh one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A staged prize in box from the map's button: the free round starts, the first box climbs the ladder and
// fills the collected row, and leaving with it shows the rewards screen, whose continue grants the coins.
TEST(SmallEventsScriptTest, APrizeInBoxRoundFromItsButtonOpensABoxAndLeavesWithItsReward) {
  TempDir data;
  // The player's level and coins are set before the event is made active, and the button is
  // pressed only after that. The three `state` commands fall after the popup opens, after the
  // first box opens and after the rewards screen is left.
  auto result = RunGame({"--headless", "--seed", "3", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":150}\n"
                        "{\"cmd\":\"player\",\"level\":60,\"coins\":500}\n"
                        "{\"cmd\":\"prizeInBox\",\"phase\":\"active\"}\n"
                        "{\"cmd\":\"frames\",\"n\":5}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/PrizeInBoxButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxPopup(Clone)/Panel/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxPopup(Clone)/Panel/SkeletonGraphic (Prize Box)-2/Button\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxPopup(Clone)/Panel/ClaimButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":40}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxPopup(Clone)/LeavingPopup/Card/LeaveButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxRewardsCanvas(Clone)/ContinueButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  // A command that fails also answers with a line, so exactly three lines means that each click
  // found its button.
  ASSERT_EQ(lines.size(), 3u) << result.out;

  const auto opened = nlohmann::json::parse(lines[0]);
  const auto& view = opened["eventViews"];
  // This has to stop the test: reading a key of a const JSON value that is not an object throws,
  // and the failure would no longer show the state.
  ASSERT_TRUE(view.is_object()) << lines[0];
  EXPECT_EQ(view["popup"], "prizeInBox");
  EXPECT_FALSE(view["started"]);
  EXPECT_TRUE(view["play"]);
  // The later balances are compared with this reading, taken before the round starts, and not with
  // the 500 in the script.
  const int coins = opened["balances"]["coins"];

  const auto climbed = nlohmann::json::parse(lines[1]);
  const auto& round = climbed["eventViews"];
  ASSERT_TRUE(round.is_object()) << lines[1];
  EXPECT_TRUE(round["started"]);
  EXPECT_EQ(climbed["balances"]["coins"], coins) << "the free round costs nothing";
  const auto left = nlohmann::json::parse(lines[2]);
  EXPECT_TRUE(left["eventViews"].is_null()) << "the popup closed: " << lines[2];
  // The seed decides whether the first box held the jester: then the row is forfeit.
  if (round["jester"]) {
    // A jester leaves the ladder at level 0. The return below is needed because the remaining
    // checks expect a collected prize, which this branch does not have.
    EXPECT_EQ(round["globalLevel"], 0);
    EXPECT_EQ(left["balances"]["coins"], coins) << "walking away on a jester grants nothing";
    return;
  }
  EXPECT_EQ(round["globalLevel"], 1);
  // Element 0 is read below, so an empty row must end the test here.
  ASSERT_EQ(round["collected"].size(), 1u) << round.dump();
  EXPECT_TRUE(round["claim"]);
  // Only a prize of type 1 changes the coin balance. With 500 coins before, a type 1 prize with a
  // count of 50 must end at 550, while any other type gives a gain of 0 and must leave 500.
  const int gained = round["collected"][0]["type"] == 1 ? round["collected"][0]["count"].get<int>() : 0;
  EXPECT_EQ(left["balances"]["coins"], coins + gained) << "granted after the rewards screen";
}

// The cat event's screen, opened as its handler does, walks through the cat's tutorial headless: two taps,
// then each of the cat's moods, whose text waits for her animation (a tap meanwhile does nothing), and the flower
// counter under the arrow. The last tap saves the flag: after a restart the screen opens without the tutorial.
TEST(SmallEventsScriptTest, TheCatScreensFirstOpeningWalksThroughTheCatsTutorialToItsSavedEnd) {
  // Both runs below use this directory; with a second one the restarted game would find no saved
  // flag.
  TempDir data;
  // The steps up to the open screen are shared, so the second run reaches it by the same route and
  // differs only in what the first one saved.
  const std::string open =
      "{\"cmd\":\"frames\",\"n\":450}\n"
      "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":150}\n"
      "{\"cmd\":\"popup\",\"handler\":\"CatProgressionEventPopupHandler\"}\n"
      "{\"cmd\":\"frames\",\"n\":90}\n";
  const std::string tap = "{\"cmd\":\"click\",\"path\":\"TutorialCanvas(Clone)/ScreenButton\"}\n";
  const std::string state = "{\"cmd\":\"state\"}\n";
  const std::string wait = "{\"cmd\":\"frames\",\"n\":90}\n";
  // The script asks for seven states: one for each of the first two texts, one while the cat
  // moves, one for each of the next three texts and one after the end. The tap during the
  // animation is a raw pointer press at a point, not a click on a path, because a click that finds
  // no button to press would add an error line and upset the count.
  std::string script = open + state + tap + state + tap + "{\"cmd\":\"frames\",\"n\":10}\n" +
                       "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":360,\"y\":640}\n{\"cmd\":\"frames\",\"n\":1}\n"
                       "{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":360,\"y\":640}\n{\"cmd\":\"frames\",\"n\":1}\n" +
                       state + wait + state + tap + wait + state + tap + wait + state + tap + "{\"cmd\":\"frames\",\"n\":2}\n" +
                       state + "{\"cmd\":\"quit\"}\n";
  auto result = RunGame({"--headless", "--seed", "1", "--data-dir", data.Path().string(), "--script", "-"}, script);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 7u) << result.out;
  // Entry i belongs to output line i; the null marks the state taken while the cat moves. The
  // seventh line has no entry, since the tutorial is over by then.
  const char* texts[] = {"step1Text", "step2Text", nullptr, "step3Text", "step4Text", "step5Text"};
  for (std::size_t i = 0; i < 6; ++i) {
    const auto shown = nlohmann::json::parse(lines[i]);
    // Adds the whole state to a failure inside the loop, which would otherwise not tell which step
    // it came from.
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(shown["tutorial"]["running"], "CatEventTutorial");
    EXPECT_EQ(shown["popups"][0]["type"], "CatProgressionEventController");
    const auto& text = shown["tutorial"]["overlay"]["text"];
    if (texts[i] == nullptr) {
      EXPECT_TRUE(text.is_null()) << "no text while the cat moves, whatever the tap";
      // The overlay must not be taking taps at this point, or the press made during the animation
      // would have skipped a step.
      EXPECT_FALSE(shown["tutorial"]["overlay"]["screenTap"]);
    } else {
      // For i = 3 the expected value is "Tutorial_catEventTutorialsConfig_step3Text", so the stray
      // tap before it has not moved the tutorial on to step 4.
      EXPECT_EQ(text, std::string("Tutorial_catEventTutorialsConfig_") + texts[i]);
    }
  }
  const auto last = nlohmann::json::parse(lines[5]);
  EXPECT_EQ(last["tutorial"]["overlay"]["arrows"].size(), 1u) << "the arrow on the flowers";
  const auto done = nlohmann::json::parse(lines[6]);
  // Both signs of a tutorial must be gone: the name of the running one and the general flag.
  EXPECT_TRUE(done["tutorial"]["running"].is_null()) << lines[6];
  EXPECT_FALSE(done["tutorial"]["isInTutorial"]);
  EXPECT_EQ(done["popups"][0]["type"], "CatProgressionEventController") << "the screen stays open";

  // A new process on the same data, with no taps in its script: one state is enough to show
  // whether the tutorial starts again.
  auto again = RunGame({"--headless", "--seed", "1", "--data-dir", data.Path().string(), "--script", "-"},
                       open + state + "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  auto reopened = again.Lines();
  ASSERT_EQ(reopened.size(), 1u) << again.out;
  const auto shown = nlohmann::json::parse(reopened[0]);
  EXPECT_EQ(shown["popups"][0]["type"], "CatProgressionEventController") << reopened[0];
  EXPECT_TRUE(shown["tutorial"]["running"].is_null()) << "the tutorial was saved as done";
}

// The lava quest's first match shown points at its rules: the popup opens under the quest's tutorial, whose
// hole and arrow stand on the info button; a tap on ends it and opens the information popup.
TEST(SmallEventsScriptTest, TheLavaQuestsFirstMatchPointsAtItsRulesAndATapOpensThem) {
  TempDir data;
  // The press is held for two frames before its release, and names a point on the screen instead
  // of a button.
  const std::string tap =
      "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":360,\"y\":1000}\n{\"cmd\":\"frames\",\"n\":2}\n"
      "{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":360,\"y\":1000}\n";
  auto result = RunGame({"--headless", "--seed", "3", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":150}\n"
                        "{\"cmd\":\"player\",\"level\":60,\"coins\":500}\n"
                        "{\"cmd\":\"lavaQuest\",\"level\":1,\"tutorial\":true}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n" +
                            tap +
                            "{\"cmd\":\"frames\",\"n\":90}\n"
                            "{\"cmd\":\"state\"}\n"
                            "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out;
  // Gathers the popup types, so that the last check can look for one without relying on its place
  // among the open popups.
  auto popups = [](const nlohmann::json& state) {
    std::vector<std::string> types;
    for (const auto& popup : state["popups"]) types.push_back(popup["type"]);
    return types;
  };

  const auto shown = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(shown["eventViews"]["popup"], "lavaQuest") << lines[0];
  const auto& tutorial = shown["tutorial"];
  // The tutorial has to be recognised by its running name, as the flag checked next stays false
  // throughout it.
  EXPECT_EQ(tutorial["running"], "LavaQuestTutorial") << tutorial;
  EXPECT_FALSE(tutorial["isInTutorial"]) << "the quest's tutorial leaves the map's flag alone";
  ASSERT_TRUE(tutorial["overlay"].is_object()) << tutorial;
  EXPECT_TRUE(tutorial["overlay"]["blur"]);
  EXPECT_FALSE(tutorial["overlay"]["hole"].is_null()) << "on the info button";
  EXPECT_EQ(tutorial["overlay"]["arrows"].size(), 1u);
  EXPECT_TRUE(tutorial["overlay"]["text"].is_null()) << "no text panel";
  EXPECT_TRUE(tutorial["overlay"]["screenTap"]);

  const auto info = nlohmann::json::parse(lines[1]);
  // The overlay and the running name are checked apart: the tutorial must have ended, not merely
  // hidden its overlay.
  EXPECT_TRUE(info["tutorial"]["overlay"].is_null()) << lines[1];
  EXPECT_TRUE(info["tutorial"]["running"].is_null());
  const std::vector<std::string> open = popups(info);
  EXPECT_NE(std::find(open.begin(), open.end(), "LavaQuestInfoPopupController"), open.end()) << lines[1];
}

}  // namespace
}  // namespace tilvane::testing
