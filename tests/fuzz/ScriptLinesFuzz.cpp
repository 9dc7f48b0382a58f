// Script lines of any bytes: each gets an answer or nothing, and the driver takes the next line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "driver/ScriptDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilvane;
  static engine::Engine* engine = [] {
    auto* made = new engine::Engine();
    made->CreateGameObject("Canvas");
    return made;
  }();
  static std::ostringstream out;
  static driver::ScriptDriver driver(*engine, out);
  std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(input);
  long number = 0;
  for (std::string line; std::getline(lines, line);) driver.HandleLine(line, ++number);
  engine->Frame(1.0f / 60.0f);
  out.str({});
  return 0;
}
