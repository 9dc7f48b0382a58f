// Downloaded image bytes to pixels: PNG and JPEG decode to RGBA of their size; anything else is refused
// with a reason, never a crash.
#include "platform/render/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <jpeglib.h>

#include "platform/render/Png.h"
#include "support/TempDir.h"

namespace tilvane::render {
namespace {

// The image goes through a file because Png::Write takes a path. The bytes are read into the
// result before the stream and the temporary folder go out of scope.
std::vector<std::uint8_t> PngBytes(const Bitmap& image) {
  testing::TempDir dir;
  const auto path = dir.Path() / "image.png";
  EXPECT_TRUE(Png::Write(path, image));
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> JpegBytes(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one with malloc and stores its address and length here
  // when compression finishes.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults follow from in_color_space, so that is set first; the quality comes after, since
  // the defaults would overwrite its tables.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), {r, g, b});
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // jpeg_destroy_compress leaves the memory buffer to the caller, hence the copy and then the
  // free.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

TEST(ImageDecoderTest, PngAndJpegDecodeToTheirSize) {
  Bitmap source{3, 2, {}};
  for (int i = 0; i < 6; ++i) source.rgba.insert(source.rgba.end(), {10, 20, 30, 40});
  const auto png = ImageDecoder::Decode(PngBytes(source));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 3);
  EXPECT_EQ(png->height, 2);
  EXPECT_EQ(png->rgba, source.rgba);

  const auto jpeg = ImageDecoder::Decode(JpegBytes(16, 8, 200, 40, 40));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 16);
  EXPECT_EQ(jpeg->height, 8);
  ASSERT_EQ(jpeg->rgba.size(), 16u * 8u * 4u);
  // JPEG is lossy, so colours may stray by up to 8; it has no alpha, so the decoder must fill in
  // 255.
  EXPECT_NEAR(jpeg->rgba[0], 200, 8);
  EXPECT_NEAR(jpeg->rgba[1], 40, 8);
  EXPECT_EQ(jpeg->rgba[3], 255);
}

TEST(ImageDecoderTest, BadBytesAreRefusedWithAReason) {
  Bitmap source{4, 4, std::vector<std::uint8_t>(64, 7)};
  auto truncatedPng = PngBytes(source);
  truncatedPng.resize(truncatedPng.size() / 2);
  auto truncatedJpeg = JpegBytes(8, 8, 1, 2, 3);
  // Twenty bytes are the 2 byte start marker and the 18 byte JFIF segment: the cut falls before
  // any image size.
  truncatedJpeg.resize(20);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // Just the last two cases have a side above this (4 over 3, 8 over 4); at 4096 a refusal must
    // come from the bytes.
    int maxSide;
  };
  const std::vector<Case> cases = {
      {"empty", {}, 4096},
      {"text", {'h', 'e', 'l', 'l', 'o'}, 4096},
      {"truncated PNG", truncatedPng, 4096},
      {"truncated JPEG", truncatedJpeg, 4096},
      {"PNG over the side limit", PngBytes(source), 3},
      {"JPEG over the side limit", JpegBytes(8, 8, 1, 2, 3), 4},
  };
  for (const Case& c : cases) {
    // A fresh string each time, so a reason left by an earlier case can't count for this one.
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(c.bytes, &error, c.maxSide)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace tilvane::render
