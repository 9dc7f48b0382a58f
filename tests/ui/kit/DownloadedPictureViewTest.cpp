// A downloaded picture put on an image: drawn by a run-time sprite name while its view lives, shared by the
// views of one picture, replaced by a later picture and let go with the view.
#include "ui/kit/DownloadedPictureView.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/render/RuntimeSprites.h"
#include "platform/render/Texture2D.h"
#include "support/HarnessTest.h"

namespace tilvane::ui {
namespace {

// Makes a square picture with four bytes for each pixel, so a side of 4 needs 64 bytes. Each call
// makes a new texture and sprite; sharing a name takes the same pointer, not equal pixels.
std::shared_ptr<render::Sprite> Picture(int side) {
  auto texture = std::make_shared<render::Texture2D>();
  texture->pixels.width = texture->pixels.height = side;
  texture->pixels.rgba.assign(static_cast<std::size_t>(side * side * 4), 128);
  return render::Sprite::Whole(texture);
}

class DownloadedPictureViewTest : public testing::HarnessTest {
 protected:
  // The sprite table is static and outlasts a test, so it is emptied here to keep names and user
  // counts out of the next one.
  void TearDown() override { render::RuntimeSprites::Clear(); }
  gui::Image& MakeImage(const char* name) {
    auto& image = engine::GameObject::Create(name).AddComponent<gui::Image>();
    image.sprite = "popup_bg";
    return image;
  }
};

TEST_F(DownloadedPictureViewTest, APictureDrawsByItsNameWhileAViewHoldsItAndALaterOneReplacesIt) {
  const auto banner = Picture(4);
  gui::Image& title = MakeImage("Title");
  gui::Image& board = MakeImage("Board");
  board.gameObject().SetActive(false);
  ASSERT_TRUE(DownloadedPictureView::Show(&title, banner));
  ASSERT_TRUE(DownloadedPictureView::Show(&board, banner));
  // Both views were given the same sprite, so they share one entry with two users.
  EXPECT_EQ(title.sprite, board.sprite) << "one picture, one name";
  EXPECT_EQ(render::RuntimeSprites::Find(title.sprite), banner.get());
  EXPECT_EQ(render::RuntimeSprites::Users(title.sprite), 2);
  EXPECT_TRUE(board.gameObject().ActiveSelf()) << "a hidden image shows once it has its picture";

  // The name is copied because the next Show overwrites the image's own string.
  const std::string first = board.sprite;
  const auto icon = Picture(2);
  ASSERT_TRUE(DownloadedPictureView::Show(&board, icon));
  EXPECT_NE(board.sprite, first);
  EXPECT_EQ(render::RuntimeSprites::Users(first), 1) << "the board let the banner go";

  const std::string second = board.sprite;
  engine::Destroy(title.gameObject());
  engine::Destroy(board.gameObject());
  // Destroy takes effect only with the frame, so the views still hold their pictures until it has
  // run. After it the banner has lost its last user.
  harness.RunFrames(1);
  EXPECT_EQ(render::RuntimeSprites::Find(first), nullptr);
  EXPECT_EQ(render::RuntimeSprites::Users(second), 0);
}

TEST_F(DownloadedPictureViewTest, WithoutAUsablePictureTheImageKeepsItsOwnSprite) {
  gui::Image& image = MakeImage("Holder");
  EXPECT_FALSE(DownloadedPictureView::Show(&image, nullptr));
  EXPECT_FALSE(DownloadedPictureView::Show(&image, std::make_shared<render::Sprite>())) << "no pixels";
  EXPECT_FALSE(DownloadedPictureView::Show(nullptr, Picture(2)));
  // None of the three refused calls may touch the image, neither by clearing its sprite nor by
  // giving it a new name.
  EXPECT_EQ(image.sprite, "popup_bg");
}

}  // namespace
}  // namespace tilvane::ui
