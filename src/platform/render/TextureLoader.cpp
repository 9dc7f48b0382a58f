/*
 * Turns a picture file into a shared texture or sprite, with the cheap checks on the file and its
 * size before the costly read and decode. Each failed check leaves through Refuse, so the caller
 * gets either a complete texture or null with one reason. LoadSprite only wraps the result and
 * leaves all reporting to LoadTexture.
 */
#include "platform/render/TextureLoader.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/ImageDecoder.h"

namespace tilvane::render {
namespace {

// On success `error` keeps whatever it held before, so callers must test the returned pointer, not
// the string.
std::shared_ptr<Texture2D> Refuse(const std::filesystem::path& file, std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  else core::Log::Error("[TextureLoader]: the picture \"" + file.filename().string() + "\" is refused: " + why);
  return nullptr;
}

}  // namespace

std::shared_ptr<Texture2D> TextureLoader::LoadTexture(const std::filesystem::path& file, std::string* error,
                                                      std::uintmax_t maxBytes, int maxSide) {
  std::error_code failure;
  // The error_code overload returns false instead of throwing; a directory is refused here too.
  if (!std::filesystem::is_regular_file(file, failure)) return Refuse(file, error, "no such file");
  const std::uintmax_t size = std::filesystem::file_size(file, failure);
  if (failure) return Refuse(file, error, "its size cannot be read (" + failure.message() + ")");
  if (size == 0) return Refuse(file, error, "it is empty");
  // Checked before reading: a download of the wrong thing must not fill the memory.
  if (size > maxBytes)
    return Refuse(file, error, std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed");
  // The size is now between 1 and maxBytes, the limit itself included.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(file, std::ios::binary);
  // A file that shrank since it was measured gives a short read, which fails here.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    return Refuse(file, error, "it cannot be read");
  std::string why;
  std::optional<Bitmap> bitmap = ImageDecoder::Decode(bytes, &why, maxSide);
  if (!bitmap) return Refuse(file, error, why);
  auto texture = std::make_shared<Texture2D>();
  texture->pixels = std::move(*bitmap);
  return texture;
}

std::shared_ptr<Sprite> TextureLoader::LoadSprite(const std::filesystem::path& file, std::string* error,
                                                  std::uintmax_t maxBytes, int maxSide) {
  auto texture = LoadTexture(file, error, maxBytes, maxSide);
  // Tested first because Whole dereferences the texture.
  return texture ? Sprite::Whole(std::move(texture)) : nullptr;
}

}  // namespace tilvane::render
