/*
 * Runs SdlRenderer as a windowed renderer under the engine and checks both directions: what it
 * draws, and how SDL events become engine input. Tests push made-up events into SDL's queue,
 * PumpEvents moves them into the engine, and a frame run by the harness lets the interface react.
 * Points are turned between window pixels, with y going down, and screen units, with y going up.
 * The environment variable and the screen size are shared by the whole process, so the fixture
 * sets them back after each test.
 */
#include <SDL.h>

#include <cmath>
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
  // The driver must be chosen before the window is created, since SDL reads the variable when its
  // video part starts.
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string, because the pointer from getenv may not outlast the setenv below.
    _savedDriver = driver ? driver : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RenderSettings settings;
    settings.vsync = false;
    window = SdlRenderer::CreateWindowed(settings);
    // A skip here still leads to TearDown, which therefore has to cope with a null window.
    if (!window) GTEST_SKIP() << "SDL's dummy video driver is not available";
    harness.Engine().SetRenderer(window.get());
  }
  // The engine gets the harness's renderer back before the window is destroyed, so it is not left
  // pointing at a dead one.
  void TearDown() override {
    harness.Engine().SetRenderer(&harness.Renderer());
    window.reset();
    if (_savedDriver.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", _savedDriver.c_str(), 1);
    // The window changed this static size; later tests in the same process would otherwise start
    // from it.
    engine::Screen::SetSize(720, 1280);
  }
  // Expects a button event type, down or up, because it fills the button part of the SDL_Event
  // union.
  static void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  // Events go in before the frame, so the frame that follows already sees them.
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
  EXPECT_EQ(engine::Screen::Width(), 720) << "the reference resolution, whatever the window's size";
  EXPECT_EQ(engine::Screen::Height(), 1280);

  engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  auto& canvas = engine::GameObject::Create("Canvas").AddComponent<gui::Canvas>();
  auto& go = engine::GameObject::Create("Button", &canvas.transform());
  auto& rt = go.AddComponent<gui::RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  // With the pivot at the corner, the middle of the button is (200 + 70, 800 + 60) = (270, 860),
  // the point clicked below.
  rt.anchoredPosition = {200, 800};  // near the top: window rows count down from there
  rt.sizeDelta = {140, 120};
  go.AddComponent<gui::Image>();
  int clicks = 0;
  go.AddComponent<gui::Button>().onClick.Add([&] { ++clicks; });

  // The screen point (270, 860) wherever the window shows it; y counts down from the window's top.
  const engine::Vector2 at = window->ScreenToWindow({270, 860});
  // Press and release are both queued before a single Pump, so a click must work even when it fits
  // within one frame.
  PushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
  PushMouse(SDL_MOUSEBUTTONUP, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
  Pump();
  EXPECT_EQ(clicks, 1);
  const engine::Vector2 mouse = harness.Engine().Input().MousePosition();
  // The position was rounded to a whole window pixel, and one such pixel can stand for more than
  // one screen unit; hence the tolerance of 2.
  EXPECT_NEAR(mouse.x, 270, 2);
  EXPECT_NEAR(mouse.y, 860, 2);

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
  // Gives the field the focus; the text event itself names no target.
  ASSERT_EQ(gui::Click(fieldGo), gui::ClickResult::Clicked);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // Four letters of two UTF-8 bytes each, plus the terminator. The size argument keeps the copy
  // within the event's fixed buffer.
  SDL_strlcpy(text.text.text, "سلام", sizeof text.text.text);
  SDL_PushEvent(&text);
  Pump();
  EXPECT_EQ(field.GetText(), "سلام");

  EXPECT_FALSE(window->QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Quitting is a flag for the caller to read, and PumpEvents sets it without a frame being run.
  SDL_PushEvent(&quit);
  window->PumpEvents(harness.Engine());
  EXPECT_TRUE(window->QuitRequested());
}

TEST_F(WindowTest, TheWindowFitsTheDisplayAtNineBySixteenAndLetterboxesWhenResized) {
  SDL_Window* shown = nullptr;  // the one window open now (earlier tests' windows are closed)
  // SDL gives windows rising ids, so ids are tried from 1 until one belongs to an open window.
  for (Uint32 id = 1; id < 64 && !shown; ++id) shown = SDL_GetWindowFromID(id);
  ASSERT_NE(shown, nullptr);
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  int w = 0, h = 0;
  SDL_GetWindowSize(shown, &w, &h);
  EXPECT_LE(h, usable.h);
  EXPECT_NEAR(static_cast<double>(w) / h, 9.0 / 16.0, 0.01);
  // Made wider: bars left and right, the same screen point at the middle.
  SDL_SetWindowSize(shown, 2 * h, h);
  harness.RunFrames(1);
  const engine::Vector2 middle = window->WindowToScreen(static_cast<float>(h), static_cast<float>(h) / 2);
  EXPECT_NEAR(middle.x, 360, 2);
  EXPECT_NEAR(middle.y, 640, 2);
  const engine::Vector2 bar = window->WindowToScreen(static_cast<float>(h) * 0.1f, static_cast<float>(h) / 2);
  EXPECT_LT(bar.x, 0) << "a point in the bar is off the screen";
}

TEST_F(WindowTest, TheLastWindowFrameCanBeSavedAfterItWasShown) {
  harness.RunFrames(2);
  testing::TempDir dir("tilvane-window");
  ASSERT_TRUE(window->SaveScreenshot(dir.Path() / "window.png"));
  EXPECT_GT(std::filesystem::file_size(dir.Path() / "window.png"), 100u);
  // Still 2 after the screenshot: saving must not draw or count another frame.
  EXPECT_EQ(window->FramesDrawn(), 2);
}

}  // namespace
}  // namespace tilvane::render
