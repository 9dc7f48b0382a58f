/*
 * Picks a decoder by the leading bytes of a buffer and unpacks the picture to four bytes a pixel,
 * top row first. Both decoders read the header, refuse a size out of range before taking memory
 * for pixels, then fill the Bitmap. libpng reports trouble by return value, libjpeg through a
 * callback that jumps back into the decoder; either way the caller gets nullopt and, if it passed
 * a string, the reason.
 */
#include "platform/render/ImageDecoder.h"

#include <png.h>
// jpeglib.h needs the standard types declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

namespace tilvane::render {
namespace {

std::optional<Bitmap> Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

// The limit is inclusive: with maxSide 4096, 4096 passes while 4097 and 0 do not, so the RGBA
// buffer takes at most 4096 * 4096 * 4 = 67108864 bytes.
bool SizeFits(std::uint64_t width, std::uint64_t height, int maxSide) {
  return width > 0 && height > 0 && width <= static_cast<std::uint64_t>(maxSide) &&
         height <= static_cast<std::uint64_t>(maxSide);
}

std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes, std::string* error, int maxSide) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // Frees what libpng holds for the image on the early exits; a png_image_finish_read that
  // succeeds has freed it already.
  auto fail = [&](const std::string& why) {
    png_image_free(&image);
    return Fail(error, why);
  };
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return fail(std::string("damaged PNG: ") + image.message);
  if (!SizeFits(image.width, image.height, maxSide))
    return fail("PNG size " + std::to_string(image.width) + "x" + std::to_string(image.height) + " is out of range");
  // Set before PNG_IMAGE_SIZE, which derives the byte count from it; libpng converts grey, palette
  // and 16-bit files to this layout.
  image.format = PNG_FORMAT_RGBA;
  Bitmap out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
    return fail(std::string("damaged PNG: ") + image.message);
  return out;
}

// `manager` must stay the first member: libjpeg hands back only a pointer to it, which OnJpegError
// casts to the whole struct.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect error_exit to return, so the text is formatted first and control then
// leaves by the jump.
void OnJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(error->jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}  // warnings of a readable file are not worth a log line

std::optional<Bitmap> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string* error, int maxSide) {
  jpeg_decompress_struct info;
  JpegError jpegError;
  info.err = jpeg_std_error(&jpegError.manager);
  jpegError.manager.error_exit = &OnJpegError;
  jpegError.manager.emit_message = &OnJpegMessage;
  // Everything the decoder allocates lives in `info`; nothing with a destructor is made between setjmp
  // and the last decoder call, so the long jump skips no clean-up.
  Bitmap out;
  if (setjmp(jpegError.jump)) {
    jpeg_destroy_decompress(&info);
    return Fail(error, std::string("damaged JPEG: ") + jpegError.message);
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!SizeFits(info.image_width, info.image_height, maxSide)) {
    const std::string why = "JPEG size " + std::to_string(info.image_width) + "x" + std::to_string(info.image_height) +
                            " is out of range";
    jpeg_destroy_decompress(&info);
    return Fail(error, why);
  }
  // Goes between the two calls: reading the header resets the output colours to a default, and
  // starting fixes them.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  // Filling with 255 makes each pixel opaque, as the loop below writes only the three colour
  // bytes: pixel 2 goes from row bytes 6-8 to target bytes 8-10, and byte 11 stays 255.
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 255);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(out.width) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // Taken before the read, which moves output_scanline on.
    const auto y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    std::uint8_t* target = out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) * 4;
    for (int x = 0; x < out.width; ++x) std::memcpy(target + x * 4, row.data() + x * 3, 3);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return out;
}

}  // namespace

std::optional<Bitmap> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* error, int maxSide) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0)
    return DecodePng(bytes, error, maxSide);
  if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) return DecodeJpeg(bytes, error, maxSide);
  return Fail(error, "not a PNG or JPEG image");
}

}  // namespace tilvane::render
