// Pictures from files the game downloaded (sponsor art, prize pictures): the file is read only when it is
// no larger than the limit, and decoded by ImageDecoder (PNG, as the assets are, or JPEG, told apart by the
// first bytes). A missing, oversized, damaged or foreign file gives none, with the reason in `error` when the
// caller asks for it (to log it under the picture's address), else in one error line of the log naming the
// file; nothing throws.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Texture2D.h"

namespace tilvane::render {

struct TextureLoader {
  static constexpr std::uintmax_t DefaultMaxBytes = 8u * 1024u * 1024u;
  static constexpr int DefaultMaxSide = 4096;

  static std::shared_ptr<Texture2D> LoadTexture(const std::filesystem::path& file, std::string* error = nullptr,
                                                std::uintmax_t maxBytes = DefaultMaxBytes,
                                                int maxSide = DefaultMaxSide);
  // The whole picture as a sprite, pivot at its centre.
  static std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& file, std::string* error = nullptr,
                                            std::uintmax_t maxBytes = DefaultMaxBytes, int maxSide = DefaultMaxSide);
};

}  // namespace tilvane::render
