// Draws a player's avatar into a view of the level scene. Avatars belong to the social layer, which sits above
// the level scene and binds this when the application starts; without a binding an avatar view keeps the
// picture its template gave it.
#pragma once
#include <string>

namespace tilvane::gui {
class Image;
}

namespace tilvane::social {

class IProfileAvatars {
 public:
  virtual ~IProfileAvatars() = default;
  // `avatarUrl` is a built-in picture id ("0", "7", ...) or the address of a picture.
  virtual void SetupProfileAvatar(gui::Image& view, const std::string& avatarUrl) = 0;
};

}  // namespace tilvane::social
