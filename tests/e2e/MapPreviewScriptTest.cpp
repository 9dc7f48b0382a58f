/*
 * Feeds a whole script to one game process and checks its printed answers afterwards, so nothing
 * in the script can depend on an earlier answer. One state is taken while the preview runs and one
 * after its close button, then a task that is no number must be refused.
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

TEST(MapPreviewScriptTest, APreviewRunsUntilItsOverlayIsClosed) {
  TempDir data;
  const ProcessResult result = RunGame(
      {"--headless", "--data-dir", data.Path().string(), "--script", "-"},
      kPastTheSplash +
          "{\"cmd\":\"preview\",\"tasks\":[2,3],\"blink\":3,\"title\":\"Garden\"}\n"
          "{\"cmd\":\"frames\",\"n\":90}\n"
          "{\"cmd\":\"state\"}\n"
          "{\"cmd\":\"click\",\"path\":\"MapItemPreviewController(Clone)/Banner/CloseButton\"}\n"
          "{\"cmd\":\"frames\",\"n\":90}\n"
          "{\"cmd\":\"state\"}\n"
          "{\"cmd\":\"preview\",\"tasks\":[\"seven\"]}\n"
          "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::vector<nlohmann::json> states;
  std::vector<nlohmann::json> errors;
  for (const std::string& line : result.Lines()) {
    // Sorting by the error key loses the order between the two kinds but keeps it within each, so
    // states[0] is from before the close click and states[1] from after it. An answer without that
    // key counts as a state, so the size check below also shows that the accepted commands print
    // nothing.
    nlohmann::json answer = nlohmann::json::parse(line);
    (answer.contains("error") ? errors : states).push_back(std::move(answer));
  }
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["preview"]["running"], true);
  EXPECT_EQ(states[0]["preview"]["loadingCount"], 0);
  EXPECT_EQ(states[0]["map"]["state"], "MapItemPreview");
  EXPECT_EQ(states[1]["preview"]["running"], false);
  EXPECT_EQ(states[1]["map"]["state"], "Default");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["error"], "there is no task \"seven\"");
}

}  // namespace
}  // namespace tilvane::testing
