#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// Past the splash, two story tasks played by number: each part ends at once and is recorded, and the map
// comes back to the idle state with the next tasks on offer.
const std::string kScript =
    "{\"cmd\":\"frames\",\"n\":450}\n"
    "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
    "{\"cmd\":\"frames\",\"n\":120}\n"
    "{\"cmd\":\"state\"}\n"
    "{\"cmd\":\"task\",\"number\":1}\n"
    "{\"cmd\":\"frames\",\"n\":5}\n"
    "{\"cmd\":\"task\",\"number\":2}\n"
    "{\"cmd\":\"frames\",\"n\":5}\n"
    "{\"cmd\":\"state\"}\n"
    "{\"cmd\":\"quit\"}\n";

TEST(MapTasksTest, StoryTasksPlayedByNumberAreRecordedAndTheMapReturnsToIdle) {
  TempDir data;
  const ProcessResult result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, kScript);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out << result.err;
  const auto before = nlohmann::json::parse(lines[0])["map"]["tasks"];
  EXPECT_EQ(before["lastDone"], -3);
  ASSERT_FALSE(before["current"].empty());
  EXPECT_EQ(before["current"][0]["number"], 1);
  EXPECT_EQ(before["current"][0]["stars"], 1);

  const auto after = nlohmann::json::parse(lines[1])["map"];
  EXPECT_EQ(after["state"], "Default");
  EXPECT_EQ(after["tasks"]["lastDone"], 2);
  EXPECT_EQ(after["tasks"]["new"], nlohmann::json::array({3}));

  // The looks follow the recorded tasks: the fence renovated, the sofa on its first variation, the
  // fountain not there yet.
  std::map<std::string, nlohmann::json> looks;
  for (const auto& object : after["mapObjects"]) looks[object["name"]] = object;
  EXPECT_EQ(looks["Map0_Fence"]["look"], "After");
  EXPECT_EQ(looks["Map0_Sofa"]["look"], "Variation_1");
  EXPECT_EQ(looks["Map0_Sofa"]["colliders"], true);
  EXPECT_EQ(looks["Map0_Bench"]["look"], "Before");
  EXPECT_TRUE(looks["Map0_Fountain"]["look"].is_null());
}

}  // namespace
}  // namespace tilvane::testing
