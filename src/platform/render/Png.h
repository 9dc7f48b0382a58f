// PNG files through libpng: sprites read from assets/sprites, screenshots written.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/Bitmap.h"

namespace tilvane::render {

struct Png {
  // None (with `error` filled in when given) for a missing, unreadable or damaged file, or one larger than
  // maxSide pixels on a side.
  static std::optional<Bitmap> Read(const std::filesystem::path& path, std::string* error = nullptr, int maxSide = 4096);
  static bool Write(const std::filesystem::path& path, const Bitmap& image, std::string* error = nullptr);
};

}  // namespace tilvane::render
