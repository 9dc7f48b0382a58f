#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A press in reference pixels on the splash, right above its Play button, where the map's own Play button
// lies hidden under it; then the splash's Play, and the same press again on the map.
const std::string kScript =
    "{\"cmd\":\"frames\",\"n\":450}\n"
    "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":360,\"y\":760}\n"
    "{\"cmd\":\"frames\",\"n\":1}\n"
    "{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":360,\"y\":760}\n"
    "{\"cmd\":\"frames\",\"n\":2}\n"
    "{\"cmd\":\"state\"}\n"
    "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
    "{\"cmd\":\"frames\",\"n\":120}\n"
    "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":360,\"y\":760}\n"
    "{\"cmd\":\"frames\",\"n\":1}\n"
    "{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":360,\"y\":760}\n"
    "{\"cmd\":\"frames\",\"n\":2}\n"
    "{\"cmd\":\"state\"}\n"
    "{\"cmd\":\"quit\"}\n";

std::string MapButtonText(const nlohmann::json& state) {
  for (const auto& o : state["objects"])
    if (o["path"] == "Canvas/PlayButton/Label") return o.value("text", "");
  return "(no map button)";
}

void ExpectTheSplashBlocksThePress(const ProcessResult& result) {
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out << result.err;
  for (const std::string& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << "only JSON lines: " << line;
  EXPECT_EQ(MapButtonText(nlohmann::json::parse(lines[0])), "Play") << "the press went through the splash";
  EXPECT_EQ(MapButtonText(nlohmann::json::parse(lines[1])), "Pressed 1") << "the same press on the map";
}

TEST(SplashInputTest, TheSplashTakesPressesMeantForTheMapBelowIt) {
  TempDir data;
  ExpectTheSplashBlocksThePress(
      RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"}, kScript));
}

// An X server of its own for the windowed run; skipped where Xvfb is not installed.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    const std::string display = ":" + std::to_string(100 + getpid() % 800);
    _pid = fork();
    if (_pid == 0) {
      freopen("/dev/null", "w", stderr);
      execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
      if (waitpid(_pid, nullptr, WNOHANG) == _pid) return;  // Xvfb is missing or failed
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (std::filesystem::exists(socket)) _display = display;
  }
  ~VirtualDisplay() {
    if (_pid > 0) {
      kill(_pid, SIGTERM);
      waitpid(_pid, nullptr, 0);
    }
  }
  const std::string& Display() const { return _display; }

 private:
  pid_t _pid = -1;
  std::string _display;
};

TEST(SplashInputTest, OneScriptPressesTheSameSpotInAWindow) {
  VirtualDisplay display;
  if (display.Display().empty()) GTEST_SKIP() << "Xvfb is not available";
  TempDir data;
  // System libraries of the window (the desktop bus, the X and GL drivers) keep memory to the end; their
  // reports are suppressed by name. The GL driver is loaded from the start so that it is never unloaded:
  // what it keeps is then reported under its name instead of an unknown module's.
  std::vector<std::string> environment{"DISPLAY=" + display.Display(),
                                       "LSAN_OPTIONS=suppressions=" TILVANE_LSAN_SUPPRESSIONS};
  std::string preload;
  for (const char* driver : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/lib/x86_64-linux-gnu/libGLX_mesa.so.0"})
    if (std::filesystem::exists(driver)) preload += std::string(preload.empty() ? "" : " ") + driver;
  if (!preload.empty()) {
    environment.push_back("LD_PRELOAD=" + preload);
    environment.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  }
  const ProcessResult result = RunGame({"--data-dir", data.Path().string(), "--script", "-"}, kScript, environment);
  EXPECT_EQ(result.err.find("headless"), std::string::npos) << "the window did not open: " << result.err;
  ExpectTheSplashBlocksThePress(result);
}

}  // namespace
}  // namespace tilvane::testing
