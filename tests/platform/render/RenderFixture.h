// An engine drawing into an offscreen SDL surface, with a camera, an event system and a canvas.
#pragma once
#include <memory>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteCatalogue.h"
#include "support/HarnessTest.h"

namespace tilvane::render {

inline constexpr Rgba kBackground{10, 20, 30, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

// Puts an SDL renderer in the place of the harness's own for the length of a test. The engine is
// handed a plain pointer while this class owns the renderer, so the order of swapping and
// destroying matters.
class RenderTest : public testing::HarnessTest {
 protected:
  static constexpr int kWidth = 200, kHeight = 300;

  void SetUp() override { Start({}); }
  void TearDown() override {
    // The engine gets its former renderer back before reset() destroys this one. The screen size
    // is global and would otherwise carry over into later tests.
    harness.Engine().SetRenderer(&harness.Renderer());
    renderer.reset();
    engine::Screen::SetSize(720, 1280);
  }
  // Can be called again within a test to try other settings: the old renderer is taken off the
  // engine before the assignment destroys it, and the scene is kept, since camera is set by then.
  void Start(const RenderSettings& settings) {
    harness.Engine().SetRenderer(&harness.Renderer());
    renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight, settings);
    ASSERT_NE(renderer, nullptr);
    harness.Engine().SetRenderer(renderer.get());
    if (!camera) {
      auto& cam = engine::GameObject::Create("Main Camera");
      cam.SetTag("MainCamera");
      camera = &cam.AddComponent<engine::Camera>();
      camera->backgroundColor = {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1};
      camera->orthographicSize = 1.5f;  // 100 pixels a world unit on a 300 pixel high screen
      canvas = &engine::GameObject::Create("Canvas").AddComponent<gui::Canvas>();
    }
  }
  // An image covering screen pixels [x, x + w) x [y, y + h), origin at the bottom left.
  gui::Image& MakeImage(const char* name, float x, float y, float w, float h, engine::Color color, engine::Transform* parent = nullptr) {
    auto& go = engine::GameObject::Create(name, parent ? parent : &canvas->transform());
    auto& rt = go.AddComponent<gui::RectTransform>();
    // With anchors and pivot at zero, anchoredPosition is the distance from the parent's bottom
    // left corner to the image's own.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    auto& image = go.AddComponent<gui::Image>();
    image.color = color;
    return image;
  }
  Rgba At(int x, int y) { return renderer->PixelAt(x, y); }
  void Draw() { harness.RunFrames(1); }

  std::unique_ptr<SdlRenderer> renderer;
  engine::Camera* camera = nullptr;
  gui::Canvas* canvas = nullptr;
};

// Lets GoogleTest print colours in failures, found through the namespace of Rgba; the casts make
// byte channels print as numbers instead of characters.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

}  // namespace tilvane::render
