/*
 * Plays map tasks and a pass preview by script in the headless game and checks the states it
 * reports. Each test hands its commands to one helper, which puts the steps past the splash in
 * front, runs the game on fresh data and sorts the answers into states and errors. A refused
 * command is therefore something a test can check, not a failure of the run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

const std::string kPastTheSplash =
    "{\"cmd\":\"frames\",\"n\":450}\n"
    "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
    "{\"cmd\":\"frames\",\"n\":120}\n";

// Each list keeps the order of the output, but the order between a state and an error is lost.
struct Answers {
  std::vector<nlohmann::json> states;
  std::vector<nlohmann::json> errors;
};

// Plays `script` past the splash on fresh data; the answers come apart into states and command errors.
Answers Play(const std::string& script) {
  TempDir data;
  const ProcessResult result =
      RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, kPastTheSplash + script);
  // A fatal assertion cannot be used in a function that returns a value, so a failed run is
  // reported and its answers are still sorted.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  Answers run;
  for (const std::string& line : result.Lines()) {
    nlohmann::json answer = nlohmann::json::parse(line);
    (answer.contains("error") ? run.errors : run.states).push_back(std::move(answer));
  }
  return run;
}

TEST(TaskScriptTest, TheFirstTaskPlaysItsScriptStepByStepAndTakesNoFastForward) {
  std::string script =
      "{\"cmd\":\"task\",\"number\":1}\n"
      "{\"cmd\":\"frames\",\"n\":2}\n"
      "{\"cmd\":\"state\"}\n"
      "{\"cmd\":\"fastForward\"}\n";
  // Whatever the script holds, its conversations are skipped and the fence's look confirmed as they come, and
  // the rest plays out.
  for (int i = 0; i < 12; ++i)
    script += "{\"cmd\":\"click\",\"path\":\"SkipButton\"}\n"
              "{\"cmd\":\"click\",\"path\":\"ObjectVariationsPopup(Clone)/ConfirmButton\"}\n{\"cmd\":\"frames\",\"n\":150}\n";
  // The twelve rounds give the task 12 x 150 = 1800 frames. Clicks that find no button only add to
  // the errors, which this test allows.
  script += "{\"cmd\":\"state\"}\n{\"cmd\":\"quit\"}\n";
  const Answers run = Play(script);
  ASSERT_EQ(run.states.size(), 2u);

  const nlohmann::json& playing = run.states[0]["taskStep"];
  EXPECT_EQ(playing["task"], 1);
  EXPECT_EQ(playing["part"], 1);
  EXPECT_GE(playing["stepIndex"].get<int>(), 1);
  EXPECT_GT(playing["stepCount"].get<int>(), 0);
  EXPECT_NE(playing["typeName"], "None");
  EXPECT_EQ(playing["fastForward"]["on"], false);
  EXPECT_EQ(run.states[0]["map"]["state"], "Task");
  ASSERT_FALSE(run.errors.empty());
  // The fast-forward is asked for before any of the clicks, so its refusal is the first error.
  EXPECT_EQ(run.errors[0]["error"], "task 1 offers no fast-forward");

  const nlohmann::json& after = run.states[1];
  EXPECT_TRUE(after["taskStep"]["task"].is_null()) << after["taskStep"];
  EXPECT_EQ(after["map"]["tasks"]["lastDone"], 1);
  EXPECT_NE(after["map"]["state"], "Task");
}

TEST(TaskScriptTest, AFastForwardedTaskPlaysWithoutATapAndEndsItsFastForward) {
  const Answers run = Play(
      "{\"cmd\":\"task\",\"number\":3}\n"
      "{\"cmd\":\"fastForward\"}\n"
      "{\"cmd\":\"frames\",\"n\":2}\n"
      "{\"cmd\":\"state\"}\n"
      "{\"cmd\":\"frames\",\"n\":1800}\n"
      "{\"cmd\":\"state\"}\n"
      "{\"cmd\":\"quit\"}\n");
  // No clicks are sent after the splash, so unlike the test above this one expects no errors at
  // all.
  EXPECT_TRUE(run.errors.empty()) << (run.errors.empty() ? "" : run.errors[0].dump());
  ASSERT_EQ(run.states.size(), 2u);
  EXPECT_EQ(run.states[0]["taskStep"]["task"], 3);
  EXPECT_EQ(run.states[0]["taskStep"]["fastForward"]["on"], true);

  const nlohmann::json& after = run.states[1];
  EXPECT_TRUE(after["taskStep"]["task"].is_null()) << after["taskStep"];
  EXPECT_EQ(after["taskStep"]["fastForward"]["on"], false);
  // On fresh data task 3 is done while 1 and 2 are not, so it is listed as done out of order.
  EXPECT_EQ(after["map"]["tasks"]["outOfOrder"], nlohmann::json::array({3}));
}

TEST(TaskScriptTest, APassPreviewShowsItsScenarioDecorationOnTheMap) {
  const Answers run = Play(
      "{\"cmd\":\"passPreview\",\"pass\":\"seasonPass\"}\n"
      "{\"cmd\":\"frames\",\"n\":120}\n"
      "{\"cmd\":\"state\"}\n"
      "{\"cmd\":\"passPreview\",\"pass\":\"nothing\"}\n"
      "{\"cmd\":\"quit\"}\n");
  // The refused second preview adds an error and no state, so the only state is the one taken
  // during the first preview.
  ASSERT_EQ(run.states.size(), 1u);
  EXPECT_EQ(run.states[0]["preview"]["running"], true) << run.states[0]["preview"];
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_EQ(run.errors[0]["error"], "\"passPreview\" needs a \"pass\": seasonPass or rewardPass");
}

}  // namespace
}  // namespace tilvane::testing
