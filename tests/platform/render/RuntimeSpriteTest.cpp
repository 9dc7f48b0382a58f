// Sprites registered while the game runs draw by name on images and world sprites, follow a replacement
// under the same name, and stop drawing once their last user lets them go.
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/Text.h"
#include "platform/render/RuntimeSprites.h"

namespace tilvane::render {
namespace {

// A texture of two halves: `top` over `bottom`.
std::shared_ptr<Texture2D> TwoTone(int w, int h, Rgba top, Rgba bottom) {
  auto texture = std::make_shared<Texture2D>();
  texture->pixels.width = w;
  texture->pixels.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = y < h / 2 ? top : bottom;
      texture->pixels.rgba.insert(texture->pixels.rgba.end(), {c.r, c.g, c.b, c.a});
    }
  return texture;
}

// A texture red in its top left quarter, blue elsewhere.
std::shared_ptr<Texture2D> RedCorner(int w, int h) {
  auto texture = std::make_shared<Texture2D>();
  texture->pixels.width = w;
  texture->pixels.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = x < w / 2 && y < h / 2 ? kRed : kBlue;
      texture->pixels.rgba.insert(texture->pixels.rgba.end(), {c.r, c.g, c.b, c.a});
    }
  return texture;
}

class RuntimeSpriteTest : public RenderTest {
 protected:
  void TearDown() override {
    RuntimeSprites::Clear();
    RenderTest::TearDown();
  }
};

TEST_F(RuntimeSpriteTest, ARegisteredSpriteDrawsByNameAndFollowsItsReplacementUntilReleased) {
  const auto red = Sprite::Whole(TwoTone(8, 8, kRed, kRed));
  ASSERT_TRUE(RuntimeSprites::Register("Remote/icon", red));
  ASSERT_TRUE(RuntimeSprites::Register("Remote/icon", red));  // a second view of the same sprite
  EXPECT_EQ(RuntimeSprites::Users("Remote/icon"), 2);
  auto& image = MakeImage("Icon", 20, 20, 40, 40, engine::Color::White());
  image.sprite = "Remote/icon";
  auto& world = engine::GameObject::Create("Sign").AddComponent<engine::SpriteRenderer>();
  world.sprite = "Remote/icon";
  world.transform().SetPosition({0.5f, 0.5f, 0});  // screen (150, 200), one unit = 100 pixels
  world.size = {0.2f, 0.2f};
  Draw();
  EXPECT_EQ(At(40, 40), kRed);
  EXPECT_EQ(At(150, 200), kRed);

  RuntimeSprites::Register("Remote/icon", Sprite::Whole(TwoTone(8, 8, kBlue, kBlue)));
  Draw();
  EXPECT_EQ(At(40, 40), kBlue) << "a new sprite under the name is drawn from the next frame";
  EXPECT_EQ(RuntimeSprites::Users("Remote/icon"), 3);

  for (int i = 0; i < 3; ++i) RuntimeSprites::Release("Remote/icon");
  EXPECT_EQ(RuntimeSprites::Find("Remote/icon"), nullptr);
  Draw();
  EXPECT_NE(At(40, 40), kBlue) << "a forgotten name no longer draws its sprite";
}

TEST_F(RuntimeSpriteTest, ASpriteDrawsOnlyItsRectangleOfTheTexture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = TwoTone(8, 8, kBlue, kRed);
  sprite->rect = {0, 0, 8, 4};  // the bottom half, counted from the texture's bottom
  ASSERT_TRUE(RuntimeSprites::Register("Remote/half", sprite));
  MakeImage("Half", 20, 20, 40, 40, engine::Color::White()).sprite = "Remote/half";
  Draw();
  EXPECT_EQ(At(30, 25), kRed);
  EXPECT_EQ(At(30, 55), kRed);

  auto outside = std::make_shared<Sprite>(*sprite);
  outside->rect = {4, 4, 8, 8};
  EXPECT_TRUE(RuntimeSprites::Pixels(*outside).Empty());
  EXPECT_FALSE(RuntimeSprites::Register("Remote/none", nullptr));
  EXPECT_FALSE(RuntimeSprites::Register("Remote/blank", std::make_shared<Sprite>()));
}

// Sprites drawn at another size than their texture's are drawn from a copy scaled to that size: it must
// keep the sprite's mirroring, follow its size, and give a frame drawn again in part the pixels of the
// frame drawn whole.
TEST_F(RuntimeSpriteTest, ScaledSpritesKeepTheirMirroringAndAPartRedrawMatchesTheWhole) {
  ASSERT_TRUE(RuntimeSprites::Register("Remote/corner", Sprite::Whole(RedCorner(8, 8))));
  auto& world = engine::GameObject::Create("Corner").AddComponent<engine::SpriteRenderer>();
  world.sprite = "Remote/corner";  // the unit square at (50..150, 100..200)
  struct Case {
    bool flipX, flipY;
    std::pair<int, int> red;  // the centre of the quarter that shows red
  };
  const Case cases[] = {{false, false, {75, 175}}, {true, false, {125, 175}}, {false, true, {75, 125}}, {true, true, {125, 125}}};
  for (const Case& c : cases) {
    world.flipX = c.flipX;
    world.flipY = c.flipY;
    Draw();
    for (auto [x, y] : {std::pair{75, 175}, {125, 175}, {75, 125}, {125, 125}})
      EXPECT_EQ(At(x, y), std::pair(x, y) == c.red ? kRed : kBlue) << "flip " << c.flipX << c.flipY << " at " << x << "," << y;
  }
  world.flipX = world.flipY = false;
  world.size = {0.5f, 0.5f};  // now (75..125, 125..175)
  Draw();
  EXPECT_EQ(At(85, 165), kRed);
  EXPECT_EQ(At(115, 135), kBlue);
  EXPECT_EQ(At(60, 185), kBackground);

  // A half-transparent image moving over the sprite's edge redraws only around itself.
  auto& mover = MakeImage("Mover", 60, 110, 30, 30, {0, 1, 0, 0.5f});
  Draw();
  mover.rectTransform().anchoredPosition = {100, 150};
  Draw();
  EXPECT_LT(renderer->LastFrameRedrawnPixels(), kWidth * kHeight / 4);
  std::vector<std::uint8_t> part, whole;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(part, w, h));
  gui::ITextMeasurer* measurer = gui::Text::Measurer();
  {
    auto fresh = SdlRenderer::CreateOffscreen(kWidth, kHeight);
    fresh->Render(harness.Engine());
    ASSERT_TRUE(fresh->ReadPixels(whole, w, h));
  }
  gui::Text::SetMeasurer(measurer);
  EXPECT_EQ(part, whole);
}

}  // namespace
}  // namespace tilvane::render
