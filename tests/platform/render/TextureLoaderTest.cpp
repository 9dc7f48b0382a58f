// Pictures from downloaded files: a readable PNG becomes a texture of its pixels; a file that is missing,
// empty, too large, not a picture or damaged gives none and one log line naming the file, never a crash.
#include "platform/render/TextureLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "support/TempDir.h"

namespace tilvane::render {
namespace {

// Appends red, green, blue and full alpha for each pixel, so rgba ends up width * height * 4 bytes
// long: 96 for the 6 x 4 picture below.
Bitmap Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Bitmap image;
  image.width = width;
  image.height = height;
  for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
  return image;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // The unnamed stream closes at the end of this statement, so the bytes are in the file before
  // anyone reads it.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextureLoader, ADownloadedPngBecomesASpriteOfItsPixels) {
  testing::TempDir dir;
  const auto file = dir.Path() / "prize.png";
  ASSERT_TRUE(Png::Write(file, Solid(6, 4, 200, 40, 10)));
  core::LogCapture log;
  const auto sprite = TextureLoader::LoadSprite(file);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture->Width(), 6);
  EXPECT_EQ(sprite->texture->Height(), 4);
  // The sprite covers the whole texture, starting at (0, 0).
  EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 6, 4}));
  EXPECT_EQ(sprite->texture->pixels.rgba[0], 200);
  EXPECT_EQ(sprite->texture->pixels.rgba[1], 40);
  EXPECT_EQ(log.Count(core::LogLevel::Error), 0u);
}

TEST(TextureLoader, FilesThatAreNoUsablePictureAreRefusedWithOneLogLine) {
  testing::TempDir dir;
  ASSERT_TRUE(Png::Write(dir.Path() / "good.png", Solid(8, 8, 1, 2, 3)));
  const std::string png = ReadFile(dir.Path() / "good.png");
  // One refusal: what the file holds, the limits it is loaded with, and a piece of text that the
  // log line must contain.
  struct Case {
    const char* name;
    std::string bytes;  // none: the file is not written
    bool written;
    std::uintmax_t maxBytes;
    int maxSide;
    const char* reason;
  };
  // The last two rows use the intact PNG, so the limit alone refuses it: one byte more than
  // maxBytes, and sides of 8 against a maxSide of 4. "cut.png" keeps its signature but loses its
  // second half, and so counts as damaged rather than as another kind of file.
  const Case cases[] = {
      {"missing.png", "", false, TextureLoader::DefaultMaxBytes, 4096, "no such file"},
      {"empty.png", "", true, TextureLoader::DefaultMaxBytes, 4096, "empty"},
      {"page.png", "<html>not found</html>", true, TextureLoader::DefaultMaxBytes, 4096, "not a PNG or JPEG"},
      {"cut.png", png.substr(0, png.size() / 2), true, TextureLoader::DefaultMaxBytes, 4096, "damaged PNG"},
      {"heavy.png", png, true, png.size() - 1, 4096, "allowed"},
      {"wide.png", png, true, TextureLoader::DefaultMaxBytes, 4, "out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = dir.Path() / c.name;
    if (c.written) WriteFile(file, c.bytes);
    core::LogCapture log;
    std::shared_ptr<Texture2D> texture;
    // The result is declared outside the macro and assigned inside it, so one call shows both that
    // nothing is thrown and that no texture comes back.
    EXPECT_NO_THROW(texture = TextureLoader::LoadTexture(file, {}, c.maxBytes, c.maxSide));
    EXPECT_EQ(texture, nullptr);
    // ASSERT, because front() below needs an entry to exist.
    ASSERT_EQ(log.Count(core::LogLevel::Error), 1u);
    const std::string line = log.Entries().front().message;
    EXPECT_NE(line.find(c.name), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
  }
  // Both limits are inclusive: the file's exact length and its exact side of 8 still pass.
  EXPECT_NE(TextureLoader::LoadTexture(dir.Path() / "good.png", {}, png.size(), 8), nullptr) << "exactly at both limits";
  core::LogCapture log;
  std::string error;
  // Uses the page.png left in the folder by the loop above.
  EXPECT_EQ(TextureLoader::LoadSprite(dir.Path() / "page.png", &error), nullptr);
  EXPECT_EQ(error, "not a PNG or JPEG image");
  EXPECT_EQ(log.Count(core::LogLevel::Error), 0u) << "the caller asked for the reason, to log it its own way";
}

}  // namespace
}  // namespace tilvane::render
