/*
 * Feeds single script lines to a ScriptDriver that runs over a test engine, and judges the driver
 * by what it writes to a string stream. A refused line must print a JSON object with an error,
 * while an accepted pointer, click or frames line must print nothing. The tests therefore read
 * silence as success, and check its effect separately through the pending frame count or a
 * button's press counter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "driver/ScriptDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "support/Harness.h"

namespace tilvane::driver {
namespace {

class ScriptDriverTest : public ::testing::Test {
 protected:
  // The one line the driver printed for the script line, parsed.
  nlohmann::json Answer(const std::string& line) {
    // The stream lives as long as the fixture, so text from the previous line has to go first, or
    // two answers would be parsed as one.
    out.str({});
    driver.HandleLine(line, 7);
    // With exceptions turned off, empty output parses to a discarded value instead of throwing.
    // That is why is_discarded() below stands for "nothing was printed".
    return nlohmann::json::parse(out.str(), nullptr, false);
  }

  testing::Harness harness;
  std::ostringstream out;
  // Built last because it takes both the harness's engine and the stream; members are initialised
  // in the order they are declared.
  ScriptDriver driver{harness.Engine(), out};
};

TEST_F(ScriptDriverTest, NumbersOutsideTheirFieldsRangeAreRefusedAndTheScriptGoesOn) {
  struct Case {
    const char* line;
    const char* field;
  };
  // The numbers sit just past an edge or far beyond it: 2147483648 is one more than a 32-bit int
  // holds, 18446744073709551615 is the largest unsigned 64-bit value, and -1e39 fits a double but
  // not a float. The field is given with its quotes, so a stray letter n in the message does not
  // count as a match.
  const std::vector<Case> refused = {
      {R"({"cmd":"frames","n":1e300})", "\"n\""},
      {R"({"cmd":"frames","n":2147483648})", "\"n\""},
      {R"({"cmd":"frames","n":18446744073709551615})", "\"n\""},
      {R"({"cmd":"frames","n":-1})", "\"n\""},
      {R"({"cmd":"frames","n":2.5})", "\"n\""},
      {R"({"cmd":"frames"})", "\"n\""},
      {R"({"cmd":"pointer","phase":"down","x":10,"y":20,"id":1e300})", "\"id\""},
      {R"({"cmd":"pointer","phase":"down","x":10,"y":20,"id":-3})", "\"id\""},
      {R"({"cmd":"pointer","phase":"down","x":1e300,"y":20})", "\"x\""},
      {R"({"cmd":"pointer","phase":"down","x":10,"y":-1e39})", "\"y\""},
      {R"({"cmd":"pointer","phase":"down","x":"10","y":20})", "\"x\""},
  };
  for (const Case& c : refused) {
    const nlohmann::json answer = Answer(c.line);
    // Stops here on silence, because value() throws on anything but an object.
    ASSERT_TRUE(answer.is_object()) << c.line << " printed " << out.str();
    EXPECT_EQ(answer.value("line", 0), 7) << c.line;
    EXPECT_NE(answer.value("error", std::string()).find(c.field), std::string::npos) << c.line << ": " << answer;
  }
  // None of the refused frames lines may have added to the count.
  EXPECT_EQ(driver.PendingFrames(), 0);

  EXPECT_TRUE(Answer(R"({"cmd":"frames","n":2147483647})").is_discarded()) << "the largest count is taken quietly";
  EXPECT_EQ(driver.PendingFrames(), 2147483647);
  EXPECT_TRUE(Answer(R"({"cmd":"pointer","phase":"down","x":10.5,"y":20,"id":2})").is_discarded());
}

// A cover that goes away at the first press anywhere on it, as a hint bubble or a tap-to-go-on overlay does.
class VanishingCover final : public engine::Component, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(const engine::PointerEventData&) override { gameObject().SetActive(false); }
};

TEST_F(ScriptDriverTest, ABlockedClickNamesWhatLayOnTopWhenItWasPressed) {
  engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  auto& canvas = engine::GameObject::Create("Hud").AddComponent<gui::Canvas>();
  // Both objects get the same size and keep the default placement, so Cover, created second, lies
  // exactly over Play.
  auto place = [&](const char* name) -> engine::GameObject& {
    auto& go = engine::GameObject::Create(name, &canvas.transform());
    auto& rect = go.AddComponent<gui::RectTransform>();
    rect.sizeDelta = {200, 100};
    go.AddComponent<gui::Image>();
    return go;
  };
  int presses = 0;
  place("Play").AddComponent<gui::Button>().onClick.Add([&] { ++presses; });
  place("Cover").AddComponent<VanishingCover>();
  harness.Frame();

  const nlohmann::json blocked = Answer(R"({"cmd":"click","path":"Hud/Play"})");
  EXPECT_EQ(blocked.value("error", std::string()), "click on \"Hud/Play\": blocked by \"Hud/Cover\"")
      << "the cover took the press and went, so only a look before the press can name it";
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(Answer(R"({"cmd":"click","path":"Hud/Play"})").is_discarded()) << "with the cover gone the press lands";
  EXPECT_EQ(presses, 1);
}

TEST_F(ScriptDriverTest, DeeplyNestedLinesAreRefusedWithoutParsing) {
  // The brackets balance, so the line is well-formed JSON and only its depth can be the reason for
  // refusal.
  const std::string deep = "{\"cmd\":\"state\",\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  const nlohmann::json answer = Answer(deep);
  EXPECT_EQ(answer.value("error", std::string()), "nested too deeply");
}

}  // namespace
}  // namespace tilvane::driver
