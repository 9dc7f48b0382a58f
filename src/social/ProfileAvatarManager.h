// Application-wide object of friends and referral: it draws players' avatars. An avatar is a built-in picture,
// named by its id ("0", "7", ...), or a picture at an address; a built-in one is the sprite "Avatar/<id>", drawn as
// the "Avatar" family until the id has art of its own.
// Pictures at an address arrive with the friends' screens: until then such a view keeps its picture.
#pragma once
#include <string>

#include "social/IProfileAvatars.h"
#include "platform/di/Interfaces.h"

namespace tilvane::social {

class ProfileAvatarManager : public social::IProfileAvatars {
 public:
  using Interfaces = di::Interfaces<social::IProfileAvatars>;

  static constexpr const char* BuiltInSpritePrefix = "Avatar/";

  void SetupProfileAvatar(gui::Image& view, const std::string& avatarUrl) override;
  // The sprite of a built-in avatar; empty for an address or an empty text.
  static std::string BuiltInSprite(const std::string& avatarUrl);
};

}  // namespace tilvane::social
