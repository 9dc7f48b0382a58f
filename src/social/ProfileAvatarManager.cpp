#include "social/ProfileAvatarManager.h"

#include <algorithm>
#include <cctype>

#include "platform/gui/Image.h"

namespace tilvane::social {

std::string ProfileAvatarManager::BuiltInSprite(const std::string& avatarUrl) {
  const bool isId = !avatarUrl.empty() && avatarUrl.size() <= 4 &&
                    std::all_of(avatarUrl.begin(), avatarUrl.end(), [](unsigned char c) { return std::isdigit(c); });
  return isId ? BuiltInSpritePrefix + avatarUrl : std::string();
}

void ProfileAvatarManager::SetupProfileAvatar(gui::Image& view, const std::string& avatarUrl) {
  std::string sprite = BuiltInSprite(avatarUrl);
  if (!sprite.empty()) view.sprite = std::move(sprite);
}

}  // namespace tilvane::social
