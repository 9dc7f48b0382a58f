#include "platform/render/Png.h"

#include <png.h>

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
  if (bitmap.Empty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4) {
    if (error) *error = "no pixels to write";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width);
  image.height = static_cast<png_uint_32>(bitmap.height);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, path.string().c_str(), 0, bitmap.rgba.data(), 0, nullptr)) {
    if (error) *error = std::string("cannot write PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace tilvane::render
