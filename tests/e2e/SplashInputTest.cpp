#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "VirtualDisplay.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A press in reference pixels on the splash, clear of its own buttons, where the map's Play button (at the
// foot of the screen, left of the task list) lies hidden under it; then the splash's Play, and the same press
// again on the map.
const std::string kScript =
    "{\"cmd\":\"frames\",\"n\":450}\n"
    "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":227,\"y\":1167}\n"
    "{\"cmd\":\"frames\",\"n\":1}\n"
    "{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":227,\"y\":1167}\n"
    "{\"cmd\":\"frames\",\"n\":2}\n"
    "{\"cmd\":\"state\"}\n"
    "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
    "{\"cmd\":\"frames\",\"n\":120}\n"
    "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":227,\"y\":1167}\n"
    "{\"cmd\":\"frames\",\"n\":1}\n"
    "{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":227,\"y\":1167}\n"
    "{\"cmd\":\"frames\",\"n\":2}\n"
    "{\"cmd\":\"state\"}\n"
    "{\"cmd\":\"quit\"}\n";

// The map's play button chooses the next level: the map holds on the level's status while the pre-level
// popup is open (and is idle again once it closes).
bool MapPlayPressed(const nlohmann::json& state) {
  return state["map"].value("state", "") == "LevelStatus" || state["map"].value("previousState", "") == "LevelStatus";
}

void ExpectTheSplashBlocksThePress(const ProcessResult& result) {
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out << result.err;
  for (const std::string& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << "only JSON lines: " << line;
  EXPECT_FALSE(MapPlayPressed(nlohmann::json::parse(lines[0]))) << "the press went through the splash";
  EXPECT_TRUE(MapPlayPressed(nlohmann::json::parse(lines[1]))) << "the same press on the map";
}

TEST(SplashInputTest, TheSplashTakesPressesMeantForTheMapBelowIt) {
  TempDir data;
  ExpectTheSplashBlocksThePress(
      RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, kScript));
}

TEST(SplashInputTest, OneScriptPressesTheSameSpotInAWindow) {
  VirtualDisplay display;
  if (display.Display().empty()) GTEST_SKIP() << "Xvfb is not available";
  TempDir data;
  // Leak checking stays with the headless run of the same script, and with the window tests on SDL's dummy
  // driver: under a real X server the desktop bus and the GL driver keep memory to the end, some of it
  // from libraries already unloaded when the process exits, which no suppression by name can match.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::vector<std::string> environment{"DISPLAY=" + display.Display(),
                                             std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0"};
  const ProcessResult result = RunGame({"--data-dir", data.Path().string(), "--script", "-"}, kScript, environment);
  EXPECT_EQ(result.err.find("headless"), std::string::npos) << "the window did not open: " << result.err;
  ExpectTheSplashBlocksThePress(result);
}

}  // namespace
}  // namespace tilvane::testing
