#include "driver/GameRunner.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "driver/CommandLine.h"
#include "driver/ScriptDriver.h"
#include "driver/ScriptSource.h"
#include "driver/WelcomeScene.h"
#include "platform/engine/Scene.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Renderer.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"

namespace tilvane::driver {
namespace {

class Loop {
 public:
  Loop(const Options& options) : _options(options) {}

  int Run() {
    engine::Engine engine;
    engine.SetRenderer(&_nullRenderer);
    ScriptDriver driver(engine, std::cout);
    RegisterWelcomeScene();
    engine.Scenes().LoadScene(kWelcomeScene);
    std::unique_ptr<ScriptSource> script;
    if (_options.script) script = std::make_unique<ScriptSource>(*_options.script);

    const float dt = 1.0f / static_cast<float>(_options.fps);
    long framesRun = 0;
    while (true) {
      if (_options.frames && framesRun >= *_options.frames) break;
      if (driver.QuitRequested() || device::Application::IsQuitRequested()) break;
      if (script && driver.PendingFrames() == 0) {
        // Headless scripts own time: nothing moves until the script says so.
        auto line = script->Next(/*wait=*/true);
        if (!line) break;
        driver.HandleLine(*line, script->LineNumber());
        continue;
      }
      engine.Frame(dt);
      ++framesRun;
      if (driver.PendingFrames() > 0) driver.ConsumeFrame();
    }
    return 0;
  }

 private:
  const Options& _options;
  engine::NullRenderer _nullRenderer;
};

}  // namespace

int RunGame(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string program = argc > 0 ? argv[0] : "tilvane";
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.Ok()) {
    std::cerr << program << ": " << parsed.error << "\n" << Usage(program);
    return 2;
  }
  if (parsed.options.help) {
    std::cout << Usage(program);
    return 0;
  }
  const Options& options = parsed.options;
  device::Application::SetCommandLine(argc, argv);
  if (options.dataDir) device::Application::SetDataPath(*options.dataDir);
  device::Application::SetHeadless(true);
  core::Random::InitState(parsed.options.seed.value_or(static_cast<std::uint64_t>(core::Clock::Current().UnixMilliseconds())));
  try {
    device::PlayerPrefs::Open(device::Application::PersistentDataPath());
    Loop loop(options);
    const int status = loop.Run();
    device::PlayerPrefs::Close();
    return status;
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << "\n";
    return 1;
  }
}

}  // namespace tilvane::driver
