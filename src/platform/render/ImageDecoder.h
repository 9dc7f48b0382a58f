// Downloaded images (PNG or JPEG, told apart by their first bytes) decoded from memory into RGBA. Images
// are data only: a file that is neither, is damaged, or is larger than maxSide pixels on a side gives none
// with the reason in `error`.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/render/Bitmap.h"

namespace tilvane::render {

struct ImageDecoder {
  static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                      int maxSide = 4096);
};

}  // namespace tilvane::render
