// Sprites registered while the game runs draw by name on images and world sprites, follow a replacement
// under the same name, and stop drawing once their last user lets them go.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/SpriteRenderer.h"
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

}  // namespace
}  // namespace tilvane::render
