#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/SdlRenderer.h"
#include "support/HarnessTest.h"
#include "support/TempDir.h"

namespace tilvane::render {
namespace {

// A real window on SDL's dummy video driver: no display needed, the same event and drawing paths.
class WindowTest : public testing::HarnessTest {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    _savedDriver = driver ? driver : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RenderSettings settings;
    settings.vsync = false;
    window = SdlRenderer::CreateWindowed(settings);
    if (!window) GTEST_SKIP() << "SDL's dummy video driver is not available";
    harness.Engine().SetRenderer(window.get());
  }
  void TearDown() override {
    harness.Engine().SetRenderer(&harness.Renderer());
    window.reset();
    if (_savedDriver.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", _savedDriver.c_str(), 1);
    engine::Screen::SetSize(720, 1280);
  }
  static void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void Pump() {
    window->PumpEvents(harness.Engine());
    harness.RunFrames(1);
  }

  std::unique_ptr<SdlRenderer> window;

 private:
  std::string _savedDriver;
};

TEST_F(WindowTest, TheWindowSetsTheScreenAndTurnsEventsIntoInput) {
  EXPECT_FALSE(window->IsOffscreen());
  harness.RunFrames(1);
  EXPECT_EQ(engine::Screen::Width(), 540);
  EXPECT_EQ(engine::Screen::Height(), 960);

  engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  auto& canvas = engine::GameObject::Create("Canvas").AddComponent<gui::Canvas>();
  auto& go = engine::GameObject::Create("Button", &canvas.transform());
  auto& rt = go.AddComponent<gui::RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.anchoredPosition = {200, 800};  // near the top: window rows count down from there
  rt.sizeDelta = {140, 120};
  go.AddComponent<gui::Image>();
  int clicks = 0;
  go.AddComponent<gui::Button>().onClick.Add([&] { ++clicks; });

  PushMouse(SDL_MOUSEBUTTONDOWN, 270, 100);  // 960 - 100 = 860 from the bottom
  PushMouse(SDL_MOUSEBUTTONUP, 270, 100);
  Pump();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(harness.Engine().Input().MousePosition(), (engine::Vector2{270, 860}));

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  window->PumpEvents(harness.Engine());
  harness.RunFrames(1);
  EXPECT_TRUE(harness.Engine().Input().GetKeyDown(engine::KeyCode::Escape));

  // Typed text goes to the focused field.
  auto& fieldGo = engine::GameObject::Create("Field", &canvas.transform());
  fieldGo.AddComponent<gui::RectTransform>().sizeDelta = {300, 80};
  fieldGo.AddComponent<gui::Image>();
  auto& field = fieldGo.AddComponent<gui::InputField>();
  ASSERT_EQ(gui::Click(fieldGo), gui::ClickResult::Clicked);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "سلام", sizeof text.text.text);
  SDL_PushEvent(&text);
  Pump();
  EXPECT_EQ(field.GetText(), "سلام");

  EXPECT_FALSE(window->QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->PumpEvents(harness.Engine());
  EXPECT_TRUE(window->QuitRequested());
}

TEST_F(WindowTest, TheLastWindowFrameCanBeSavedAfterItWasShown) {
  harness.RunFrames(2);
  testing::TempDir dir("tilvane-window");
  ASSERT_TRUE(window->SaveScreenshot(dir.Path() / "window.png"));
  EXPECT_GT(std::filesystem::file_size(dir.Path() / "window.png"), 100u);
  EXPECT_EQ(window->FramesDrawn(), 2);
}

}  // namespace
}  // namespace tilvane::render
