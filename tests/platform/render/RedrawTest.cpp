/*
 * Checks that a renderer which repaints only part of a frame ends with the pixels of one that
 * paints it whole. The tests build a scene, draw it, change something and draw again; apart from
 * the last test, they compare the kept renderer's pixels with those of a fresh offscreen renderer
 * given the same engine. Counters on the kept renderer tell how many pixels were painted and how
 * many items came from a backdrop, so a right picture reached by needless painting is caught too.
 * Each frame is measured against the one before it, so steps build on one another.
 */
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/Text.h"

namespace tilvane::render {
namespace {

// Frames drawn again only where they changed must be the frames a whole redraw gives.
class RedrawTest : public RenderTest {
 protected:
  std::vector<std::uint8_t> Pixels(SdlRenderer& r) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(r.ReadPixels(rgba, w, h));
    return rgba;
  }
  // The same engine drawn whole by a renderer that has no frame before it.
  std::vector<std::uint8_t> DrawnWhole() {
    // The text measurer is shared by the whole program. It is noted first and put back once the
    // fresh renderer is destroyed at the end of the block, so whatever that renderer did to it,
    // later frames measure text as before.
    gui::ITextMeasurer* measurer = gui::Text::Measurer();
    std::vector<std::uint8_t> pixels;
    {
      auto fresh = SdlRenderer::CreateOffscreen(kWidth, kHeight);
      fresh->Render(harness.Engine());
      pixels = Pixels(*fresh);
    }
    gui::Text::SetMeasurer(measurer);
    return pixels;
  }
};

TEST_F(RedrawTest, OnlyWhatChangedIsDrawnAgainAndTheFrameIsTheWholeOne) {
  MakeImage("Back", 0, 0, 200, 300, {0.2f, 0.3f, 0.4f, 1});
  auto& mover = MakeImage("Mover", 10, 10, 40, 40, {1, 0, 0, 1});
  auto& under = MakeImage("Under", 60, 60, 80, 80, {0, 1, 0, 0.5f});
  auto& clipped = MakeImage("Clipped", 0, 200, 200, 60, {0, 0, 1, 1});
  clipped.gameObject().AddComponent<gui::RectMask2D>();
  // Placed from the mask's bottom left corner: it covers x -20 to 40, of which the mask shows 0 to
  // 40. A step below takes it to x 170 to 230 and y 230 to 270, past the mask's right edge at 200
  // and its top at 260.
  auto& inside = MakeImage("Inside", -20, 10, 60, 40, {1, 1, 0, 1}, &clipped.transform());
  auto& labelObject = engine::GameObject::Create("Label", &canvas->transform());
  auto& rt = labelObject.AddComponent<gui::RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.anchoredPosition = {100, 20};
  rt.sizeDelta = {100, 40};
  auto& label = labelObject.AddComponent<gui::Text>();
  label.fontSize = 20;
  label.SetText("1");

  Draw();
  EXPECT_EQ(renderer->LastFrameRedrawnPixels(), kWidth * kHeight) << "the first frame is drawn whole";
  Draw();
  EXPECT_EQ(renderer->LastFrameRedrawnPixels(), 0) << "nothing changed";

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // Each step starts from the scene the one before left; the hidden image, for one, stays at {120,
  // 20} until it is shown again after the loop.
  const Step steps[] = {
      {"an image moves over another", [&] { mover.rectTransform().anchoredPosition = {70, 70}; }},
      {"it moves on, uncovering what it hid", [&] { mover.rectTransform().anchoredPosition = {120, 20}; }},
      {"a half-transparent image changes colour", [&] { under.color = {0, 0, 1, 0.5f}; }},
      {"an image inside a mask moves past its edge", [&] { inside.rectTransform().anchoredPosition = {170, 30}; }},
      {"a label's text changes", [&] { label.SetText("22"); }},
      {"an image is hidden", [&] { mover.color.a = 0; }},
      {"an image goes", [&] { engine::Destroy(under.gameObject()); }},
  };
  for (const Step& step : steps) {
    step.change();
    Draw();
    const long redrawn = renderer->LastFrameRedrawnPixels();
    EXPECT_GT(redrawn, 0) << step.what;
    EXPECT_EQ(Pixels(*renderer), DrawnWhole()) << step.what;
  }
  mover.color.a = 1;
  mover.rectTransform().anchoredPosition = {0, 0};
  Draw();
  // The mover has 40 * 40 = 1600 pixels; the limit is 200 * 300 / 4 = 15000.
  EXPECT_LT(renderer->LastFrameRedrawnPixels(), kWidth * kHeight / 4) << "a small change redraws a small part";
  EXPECT_EQ(Pixels(*renderer), DrawnWhole());
}

// Panels drawn the same frame after frame come from a kept copy of their texels: every frame, drawn whole or
// in part, must still be the frame a renderer drawing their triangles gives.
TEST_F(RedrawTest, NineSlicedPanelsKeepTheirPixelsFrameAfterFrame) {
  renderer->SetCatalogue(SpriteCatalogue::Parse(
      R"({"sprites": {"Panel": {"shape": "roundedRect", "color": "#E0F0FFC0", "size": [40, 40], "radius": 12, "border": 12}}})", "/tmp"));
  MakeImage("Back", 0, 0, 200, 300, {0.2f, 0.3f, 0.4f, 1}).sprite = "Panel";
  MakeImage("Tinted", 20.5f, 40.25f, 150.3f, 90.6f, {1, 0.5f, 0.25f, 0.8f}).sprite = "Panel";
  auto& mover = MakeImage("Mover", 30, 180, 40, 40, {0, 1, 0, 0.5f});
  // Like DrawnWhole, but the fresh renderer is also given the catalogue; without it, it would not
  // know the sprite Panel.
  auto drawnWhole = [&] {
    gui::ITextMeasurer* measurer = gui::Text::Measurer();
    std::vector<std::uint8_t> pixels;
    {
      auto fresh = SdlRenderer::CreateOffscreen(kWidth, kHeight);
      fresh->SetCatalogue(renderer->Catalogue());
      fresh->Render(harness.Engine());
      pixels = Pixels(*fresh);
    }
    gui::Text::SetMeasurer(measurer);
    return pixels;
  };
  for (int frame = 0; frame < 3; ++frame) {
    // Red goes 0, 0.1, 0.2, and the fixture starts at 10 / 255, so no frame has the background of
    // the one before.
    camera->backgroundColor.r = 0.1f * static_cast<float>(frame);  // drawn whole each time
    Draw();
    EXPECT_EQ(renderer->LastFrameRedrawnPixels(), kWidth * kHeight);
    EXPECT_EQ(Pixels(*renderer), drawnWhole()) << "frame " << frame;
  }
  // From {30, 180} to {60, 200} a 40 by 40 image stays within 70 by 60 pixels, 4200 of the 15000
  // allowed. The back panel spans the surface, so this redraw has to paint just a piece of it.
  mover.rectTransform().anchoredPosition = {60, 200};
  Draw();
  EXPECT_LT(renderer->LastFrameRedrawnPixels(), kWidth * kHeight / 4) << "only around the mover";
  EXPECT_EQ(Pixels(*renderer), drawnWhole());
}

TEST_F(RedrawTest, ChangesFarApartAreDrawnAgainEachInItsOwnPlace) {
  MakeImage("Back", 0, 0, 200, 300, {0.2f, 0.3f, 0.4f, 1});
  auto& low = MakeImage("Low", 5, 5, 20, 20, {1, 0, 0, 0.7f});
  auto& high = MakeImage("High", 170, 270, 20, 20, {0, 1, 0, 0.7f});
  Draw();
  Draw();
  // The low image's old and new places fit in 23 by 21 pixels and the high one takes 20 by 20: 883
  // together, against a limit of 6000.
  low.rectTransform().anchoredPosition = {8, 6};
  high.color = {0, 0, 1, 0.7f};
  Draw();
  // One rectangle round both would be nearly the whole surface.
  EXPECT_LT(renderer->LastFrameRedrawnPixels(), kWidth * kHeight / 10);
  EXPECT_EQ(Pixels(*renderer), DrawnWhole());
}

TEST_F(RedrawTest, WhatComesGoesOrChangesPlaceInTheDrawingOrderIsDrawnAgainWhereItIsAndWas) {
  MakeImage("Back", 0, 0, 200, 300, {0.2f, 0.3f, 0.4f, 1});
  auto& a = MakeImage("A", 20, 20, 60, 60, {1, 0, 0, 0.6f});
  auto& b = MakeImage("B", 50, 50, 60, 60, {0, 1, 0, 0.6f});
  auto& c = MakeImage("C", 120, 200, 40, 40, {0, 0, 1, 0.6f});
  auto& sprite = engine::GameObject::Create("Sprite").AddComponent<engine::SpriteRenderer>();
  sprite.color = {1, 1, 0, 0.5f};
  Draw();
  Draw();
  gui::Image* added = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"an image comes", [&] { added = &MakeImage("Added", 10, 150, 30, 30, {1, 1, 1, 0.5f}); }},
      {"two overlapping images change places", [&] { b.transform().SetAsFirstSibling(); }},
      {"they change back", [&] { a.transform().SetAsFirstSibling(); }},
      {"an image goes", [&] { engine::Destroy(c.gameObject()); }},
      {"one comes as another goes", [&] {
         // Needs the pointer set by the first step, so that step has to run before this one.
         engine::Destroy(added->gameObject());
         MakeImage("Other", 150, 20, 30, 30, {0, 1, 1, 0.8f});
       }},
      {"a world sprite moves under the widgets", [&] { sprite.transform().SetPosition({0.2f, 0.1f, 0}); }},
  };
  for (const Step& step : steps) {
    step.change();
    Draw();
    EXPECT_GT(renderer->LastFrameRedrawnPixels(), 0) << step.what;
    EXPECT_LT(renderer->LastFrameRedrawnPixels(), kWidth * kHeight) << step.what;
    EXPECT_EQ(Pixels(*renderer), DrawnWhole()) << step.what;
  }
}

// A frame whose first items have been drawn alike for a few frames takes them from a kept copy and draws
// only the rest; the pixels stay those of a whole redraw, also when one of those first items changes.
TEST_F(RedrawTest, TheStartFramesDrawAlikeComesFromAKeptBackdrop) {
  std::vector<gui::Image*> still;
  // The images overlap and are half transparent, so a backdrop laid one item short or blended
  // twice would show in the pixels.
  for (int i = 0; i < 12; ++i) {
    const float at = static_cast<float>(i * 12);
    still.push_back(&MakeImage("Still", at, at * 1.5f, 70, 70, {0.1f * static_cast<float>(i % 10), 0.5f, 0.8f, 0.5f}));
  }
  // Made last, so it is drawn over the twelve; a moving image earlier in the order would cut short
  // the run of unchanged items.
  auto& mover = MakeImage("Mover", 0, 0, 30, 30, {1, 0, 0, 0.8f});
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    mover.rectTransform().anchoredPosition = {static_cast<float>(frame * 15), static_cast<float>(frame * 20)};
    Draw();
    EXPECT_EQ(Pixels(*renderer), DrawnWhole());
  }
  EXPECT_EQ(renderer->LastFrameBackdropItems(), 12u) << "the still images under the mover";
  // Image 3 is among the first items, so the kept backdrop can't serve and this frame takes
  // nothing from it.
  still[3]->color = {1, 1, 1, 0.5f};
  Draw();
  EXPECT_EQ(renderer->LastFrameBackdropItems(), 0u) << "it no longer holds what the frame starts with";
  EXPECT_EQ(Pixels(*renderer), DrawnWhole());
  // Just the mover changes again, so a backdrop is back within six frames; how many items it then
  // holds is left open.
  for (int frame = 0; frame < 6; ++frame) {
    mover.rectTransform().anchoredPosition = {static_cast<float>(100 - frame * 10), 40};
    Draw();
    EXPECT_EQ(Pixels(*renderer), DrawnWhole()) << "after the change, frame " << frame;
  }
  EXPECT_GT(renderer->LastFrameBackdropItems(), 0u) << "laid down again";
}

TEST_F(RedrawTest, ANewBackgroundOrCatalogueDrawsTheFrameWhole) {
  MakeImage("Red", 50, 100, 60, 40, {1, 0, 0, 1});
  Draw();
  // The red image spans x 50 to 110 and y 100 to 140, so the background shows at (5, 5) and must
  // be repainted there.
  camera->backgroundColor = {0, 0, 0, 1};
  Draw();
  EXPECT_EQ(renderer->LastFrameRedrawnPixels(), kWidth * kHeight);
  EXPECT_EQ(At(5, 5), (Rgba{0, 0, 0, 255}));
  renderer->SetCatalogue(SpriteCatalogue{});
  Draw();
  EXPECT_EQ(renderer->LastFrameRedrawnPixels(), kWidth * kHeight);
}

}  // namespace
}  // namespace tilvane::render
