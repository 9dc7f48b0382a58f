/*
 * Reads a PNG file into an RGBA Bitmap and writes one back, top row first both ways. Reading uses
 * libpng's simplified API, whose calls return failure; writing uses the row-by-row API, whose
 * errors jump back to the setjmp point. Each failure path releases what was opened and passes the
 * reason on when the caller gave a string.
 */
#include "platform/render/Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tilvane::render {

std::optional<Bitmap> Png::Read(const std::filesystem::path& path, std::string* error, int maxSide) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  auto fail = [&](const std::string& why) -> std::optional<Bitmap> {
    if (error) *error = why;
    png_image_free(&image);
    return std::nullopt;
  };
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return fail(std::string("cannot read PNG: ") + image.message);
  // Checked from the header alone, before the pixel buffer is sized from these numbers.
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
      image.height > static_cast<png_uint_32>(maxSide))
    return fail("PNG size " + std::to_string(image.width) + "x" + std::to_string(image.height) + " is out of range");
  image.format = PNG_FORMAT_RGBA;
  Bitmap out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) return fail(std::string("damaged PNG: ") + image.message);
  return out;
}

bool Png::Write(const std::filesystem::path& path, const Bitmap& bitmap, std::string* error) {
  // png_write_row reads a full stride for each row whatever the vector holds, so a buffer shorter
  // than width * height * 4 is turned away before the file is opened.
  if (bitmap.Empty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4) {
    if (error) *error = "no pixels to write";
    return false;
  }
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) return fail("cannot write PNG: cannot open \"" + path.string() + "\": " + std::strerror(errno));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both allocations, since `info` is also null when `png` could not be made.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    return fail("cannot write PNG: out of memory");
  }
  // Errors in the libpng calls below land here. `file`, `png` and `info` are set before this point
  // and not changed until the clean-up, so their values still hold after a jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return fail("cannot write PNG: " + path.string());
  }
  png_init_io(png, file);
  // Screenshots are written while the game waits: the quickest compression, still a lossless file.
  png_set_compression_level(png, 1);
  // Sub stores each byte as its difference from the pixel to the left, so flat areas become runs
  // of zeros that even the quickest compression shrinks.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width), static_cast<png_uint_32>(bitmap.height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  // Rows are packed without padding: at width 720 the stride is 2880 bytes and row 2 starts at
  // byte 5760.
  const std::size_t stride = static_cast<std::size_t>(bitmap.width) * 4;
  for (int y = 0; y < bitmap.height; ++y)
    png_write_row(png, const_cast<png_bytep>(bitmap.rgba.data() + static_cast<std::size_t>(y) * stride));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // A full disk shows at the close.
  if (std::fclose(file) != 0) return fail("cannot write PNG: " + path.string() + ": " + std::strerror(errno));
  return true;
}

}  // namespace tilvane::render
